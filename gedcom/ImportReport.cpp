/*
 * Appends the line texts end to end to one string and finds each again by its offset and length,
 * while Max holds the highest severity added since the last Clear.
 */
#include "gedcom/ImportReport.h"

#include <algorithm>

TImportReport ImportReport;

void TImportReport::Clear() {
    Texts.clear();
    Entries.clear();
    Max = Severity::Information;
}

void TImportReport::AddErrorReportLine(TReportSeverity Severity, std::string_view Message,
                                       std::string_view Tag, std::string_view Value) {
    Severity = std::clamp(Severity, Severity::Information, Severity::Error);
    std::size_t offset = Texts.size();
    Texts.append(Message).append(1, ' ').append(Tag).append(1, ' ').append(Value);
    // Offsets stay right when a later append moves the buffer; stored views would not.
    Entries.push_back({Severity, Texts.size() - offset, offset});
    Max = std::max(Max, Severity);
}

TReportLine TImportReport::Line(int Index) const {
    const TEntry& e = Entries.at(static_cast<std::size_t>(Index));
    return {e.Severity, std::string_view(Texts).substr(e.Offset, e.Length)};
}
