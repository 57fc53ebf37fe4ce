#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a GEDCOM load skipped or did not understand, one line per problem. The
// import report window shows the lines with a traffic light for MaxSeverity;
// it reads this model when it is shown (a load never runs while it is open).

using TReportSeverity = std::int32_t;
namespace Severity {
constexpr TReportSeverity Information = 0, Warning = 1, Error = 2;
}

struct TReportLine {
    TReportSeverity Severity;
    std::string_view Text; // valid until the report changes
};

class TImportReport {
public:
    // Empties the list and sets MaxSeverity to 0; the source system stays.
    void Clear();
    // Adds the line 'Message Tag Value' (single blanks between the three).
    // Severities outside 0..2 are taken as the nearest of them.
    void AddErrorReportLine(TReportSeverity Severity, std::string_view Message, std::string_view Tag,
                            std::string_view Value);

    TReportSeverity MaxSeverity() const { return Max; }
    int Count() const { return static_cast<int>(Entries.size()); }
    TReportLine Line(int Index) const;

    // The source system named by the header of the last file that named one;
    // "?" before any did.
    const std::string& SourceSystem() const { return System; }
    void SetSourceSystem(std::string Text) { System = std::move(Text); }

private:
    struct TEntry {
        TReportSeverity Severity;
        std::size_t Length;
        std::size_t Offset;
    };
    // All line texts end to end, so a file with thousands of problems costs
    // no allocation per line.
    std::string Texts;
    std::vector<TEntry> Entries;
    TReportSeverity Max = Severity::Information;
    std::string System = "?";
};

// The report of the last load.
extern TImportReport ImportReport;
