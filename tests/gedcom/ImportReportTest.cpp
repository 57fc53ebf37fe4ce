/*
 * Checks how the import report builds its lines, keeps the highest severity and clears itself.
 * Each test fills a fresh TImportReport, so no order between them matters.
 */
#include <gtest/gtest.h>

#include "gedcom/ImportReport.h"

namespace {

TEST(ImportReport, LinesJoinMessageTagAndValueWithSingleBlanks) {
    TImportReport report;
    report.AddErrorReportLine(Severity::Information, "done.", "", "");
    report.AddErrorReportLine(Severity::Warning, "Ignoring Block ", "NAME", "Anna /Berg/");
    report.AddErrorReportLine(Severity::Error, "INDI Tag unknown:", "_UID", "");
    ASSERT_EQ(report.Count(), 3);
    // Both blanks are added even when tag and value are empty, hence two at the end. A blank that
    // ends the message itself is kept as well.
    EXPECT_EQ(report.Line(0).Text, "done.  ");
    EXPECT_EQ(report.Line(1).Text, "Ignoring Block  NAME Anna /Berg/");
    EXPECT_EQ(report.Line(2).Text, "INDI Tag unknown: _UID ");
    EXPECT_EQ(report.Line(1).Severity, Severity::Warning);
}

TEST(ImportReport, MaxSeverityIsTheHighestReportedAndClearingResetsItButNotTheSourceSystem) {
    TImportReport report;
    EXPECT_EQ(report.MaxSeverity(), Severity::Information);
    EXPECT_EQ(report.SourceSystem(), "?");
    report.AddErrorReportLine(Severity::Warning, "a", "", "");
    EXPECT_EQ(report.MaxSeverity(), Severity::Warning);
    report.AddErrorReportLine(Severity::Error, "b", "", "");
    // A lower severity after the error must not bring the maximum down.
    report.AddErrorReportLine(Severity::Information, "c", "", "");
    EXPECT_EQ(report.MaxSeverity(), Severity::Error);
    report.SetSourceSystem("XY-2.1");
    report.Clear();
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.MaxSeverity(), Severity::Information);
    EXPECT_EQ(report.SourceSystem(), "XY-2.1");
}

TEST(ImportReport, SeveritiesStayWithinTheThreeLights) {
    TImportReport report;
    // Values outside the range move to its nearest end: 7 counts as Error, -1 as Information.
    report.AddErrorReportLine(7, "x", "", "");
    report.AddErrorReportLine(-1, "y", "", "");
    EXPECT_EQ(report.MaxSeverity(), Severity::Error);
    EXPECT_EQ(report.Line(1).Severity, Severity::Information);
}

} // namespace
