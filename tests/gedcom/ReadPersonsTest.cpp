/*
 * Checks what the reader makes of the lines below an INDI record: names, sex, family links,
 * events, pictures, time stamps and citations. The tests load a few lines, look at the persons by
 * their position in the file, and read ImportReport for what was left out. Lines the reader does
 * not use cost a warning or an error but do not end the load, so several tests place a good line
 * after a bad one.
 */
#include "ReaderTestSupport.h"

namespace {

class ReadPersons : public ReaderTest {};

TEST_F(ReadPersons, TheFirstNameSetsBothPartsAndItsSubLinesCostOneWarning) {
    LoadLines({"0 @I1@ INDI", "1 NAME Anna Maria /Berg/", "2 GIVN Anna", "2 SURN Berg", "1 NAME Lisa /Kahn/",
               "0 TRLR"});
    ASSERT_EQ(FamTree->INDIviduals.Count(), 1);
    EXPECT_EQ(Person(0)->XRef, "@I1@");
    EXPECT_EQ(Person(0)->GivenNames, "Anna Maria"); // a later name is kept, not read
    EXPECT_EQ(Person(0)->Surname, "Berg");
    // The report names the NAME line, whose own value has been read; only GIVN and SURN below it
    // are ignored. That is why the given names are "Anna Maria" and not the "Anna" of the GIVN
    // line.
    EXPECT_EQ(ReportTexts()[0], "Ignoring Block  NAME Anna Maria /Berg/");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
}

TEST_F(ReadPersons, SexIsFemaleMaleOrUnknown) {
    LoadLines({"0 @I1@ INDI", "1 SEX F", "0 @I2@ INDI", "1 SEX M", "0 @I3@ INDI", "1 SEX X", "0 @I4@ INDI",
               "0 TRLR"});
    EXPECT_EQ(Person(0)->Sex, Sex::Female);
    EXPECT_EQ(Person(1)->Sex, Sex::Male);
    EXPECT_EQ(Person(2)->Sex, Sex::Unknown);
    EXPECT_EQ(Person(3)->Sex, Sex::Unknown);
}

TEST_F(ReadPersons, FamilyPointersResolveExactlyAsWritten) {
    // The FAM records come after the person, so the identifiers have to be held until the families
    // are known.
    LoadLines({"0 @I1@ INDI", "1 FAMS @F1@", "1 FAMC @F2@", "2 PEDI birth", "1 FAMS @F2@ ", "1 FAMC @F9@",
               "0 @F1@ FAM", "0 @F2@ FAM", "0 TRLR"});
    TIndividual* p = Person(0);
    ASSERT_EQ(p->FAMS.Count(), 1); // '@F2@ ' with its blank names no family
    EXPECT_EQ(p->FAMS.GetItem(0), Family(0));
    ASSERT_EQ(p->FAMC.Count(), 1); // '@F9@' names none
    EXPECT_EQ(p->FAMC.GetItem(0), Family(1));
    // The identifiers held during the load are gone afterwards, including the FAMS value that
    // named no family.
    EXPECT_TRUE(p->IDFams.empty());
    EXPECT_TRUE(Reported("Ignoring Block  FAMC @F2@", Severity::Warning));
}

TEST_F(ReadPersons, UnknownTagsAreErrorsAndGoWithTheirSubLines) {
    LoadLines({"0 @I1@ INDI", "1 _UID 1234", "2 SEX F", "1 ORDN", "2 DATE 1900", "1 SEX M", "0 TRLR"});
    // An unknown tag with sub-lines gives two entries in this order: the tag itself, then the
    // block skipped with it.
    EXPECT_EQ(ReportTexts()[0], "INDI Tag unknown: _UID 1234");
    EXPECT_EQ(ReportTexts()[1], "Ignoring Block  _UID 1234");
    EXPECT_EQ(Person(0)->Sex, Sex::Male);
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Error);
}

TEST_F(ReadPersons, OrdinationProbateAndNationalityAreReadAsEvents) {
    LoadLines({"0 @I1@ INDI", "1 ORDN", "2 DATE 1920", "1 PROB", "2 PLAC Kiel", "1 NATI deutsch", "0 TRLR"});
    const TEvents& events = Person(0)->Events;
    ASSERT_EQ(events.Count(), 3);
    // Events keep the order of the file, and each of the three tags has its own kind number. The
    // value on the NATI line itself becomes the description.
    EXPECT_EQ(events.GetItem(0)->EventKind, 20);
    EXPECT_EQ(events.GetItem(0)->date.Dates[0].Year, 1920);
    EXPECT_EQ(events.GetItem(1)->EventKind, 21);
    EXPECT_EQ(events.GetItem(1)->Place.Name, "Kiel");
    EXPECT_EQ(events.GetItem(2)->EventKind, 28);
    EXPECT_EQ(events.GetItem(2)->Description, "deutsch");
    EXPECT_EQ(ImportReport.Count(), 0);
}

TEST_F(ReadPersons, PicturesGetNumberedObjectsWithFileNameFormAndTitle) {
    // A _TITRE line goes to the picture read before it; the one ahead of the first picture has
    // none and leaves no trace. From "C:\Bilder\anna.jpg" the last three characters become the
    // form, in capitals, and the name is what stands before the dot.
    LoadLines({"0 @I1@ INDI", "1 _TITRE no picture yet", "1 PHOTO C:\\Bilder\\anna.jpg", "1 _TITRE Anna 1920",
               "0 @I2@ INDI", "1 OBJE", "2 FILE a.bmp", "2 FORM bmp", "1 DOC scan brief.pdf", "1 AUDIO x",
               "0 TRLR"});
    const TMultimedias& media = FamTree->Multimedias;
    ASSERT_EQ(media.Count(), 4);
    EXPECT_EQ(media.GetItem(0)->XRef, "PHOTO1");
    EXPECT_EQ(media.GetItem(0)->FileName, "C:\\Bilder\\anna");
    EXPECT_EQ(media.GetItem(0)->Form, "JPG");
    EXPECT_EQ(media.GetItem(0)->Title, "Anna 1920");
    // PHOTO and INLINEOBJECT names draw on one running number, hence 1, 2, 3 across both kinds and
    // across persons.
    EXPECT_EQ(media.GetItem(1)->XRef, "INLINEOBJECT2");
    EXPECT_EQ(media.GetItem(1)->Form, "bmp");
    EXPECT_EQ(media.GetItem(2)->XRef, "PHOTO3");
    EXPECT_EQ(media.GetItem(2)->FileName, "brief"); // the text after the first blank
    EXPECT_EQ(media.GetItem(2)->Form, "PDF");
    EXPECT_EQ(media.GetItem(3)->FileName, ""); // too short for a name and an extension
    EXPECT_EQ(media.GetItem(3)->Form, "X");
    EXPECT_EQ(Person(0)->Multimedias.Count(), 1);
    EXPECT_EQ(Person(1)->Multimedias.Count(), 3);
    EXPECT_EQ(Person(1)->Multimedias.GetItem(0)->RefCount, 1);
}

TEST_F(ReadPersons, PictureNamesCountCharactersNotBytes) {
    // The last letter takes two bytes in UTF-8. Cut by bytes, the form would be "pö" and the name
    // "Bild." with its dot; cut by characters, they are "jpö" and "Bild". The capitals reach only
    // the ASCII letters here.
    LoadLines({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 PHOTO Bild.jpö", "0 TRLR"});
    EXPECT_EQ(FamTree->Multimedias.GetItem(0)->FileName, "Bild");
    EXPECT_EQ(FamTree->Multimedias.GetItem(0)->Form, "JPö");
}

TEST_F(ReadPersons, CreationAndChangeDatesAreKept) {
    LoadLines({"0 @I1@ INDI", "1 _CREAT 1 JAN 2000", "1 CHAN", "2 DATE 5 MAR 2001", "3 TIME 12:30:45",
               "2 NOTE x", "0 @I2@ INDI", "1 _MODIF 7 APR 2002", "0 TRLR"});
    const TTimeStamp& created = Person(0)->Creation;
    EXPECT_EQ(created.Year, 2000);
    EXPECT_EQ(created.Month, 1);
    EXPECT_EQ(created.Day, 1);
    const TTimeStamp& changed = Person(0)->Modification;
    EXPECT_EQ(changed.Year, 2001);
    EXPECT_EQ(changed.Day, 5);
    EXPECT_EQ(changed.Hour, 12);
    EXPECT_EQ(changed.Second, 45);
    // A tag that CHAN does not know is a warning, and the date and time read before it stay.
    EXPECT_TRUE(Reported("CHANge Tag unknown: NOTE x", Severity::Warning));
    // _MODIF fills the same field as CHAN, with the date on its own line.
    EXPECT_EQ(Person(1)->Modification.Year, 2002);
    EXPECT_EQ(Person(1)->Modification.Month, 4);
}

TEST_F(ReadPersons, ACitationIsSkippedWithOneWarning) {
    LoadLines({"0 @I1@ INDI", "1 SOUR @S1@", "2 PAGE 12", "2 QUAY 3", "0 TRLR"});
    EXPECT_EQ(Person(0)->SourceCits.Count(), 0);
    EXPECT_EQ(ReportTexts()[0], "Ignoring Block  SOUR @S1@");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
}

TEST_F(ReadPersons, AValueTheModelCannotReadAsANumberIsReportedAndTheLoadGoesOn) {
    LoadLines({"0 @I1@ INDI", "1 BIRT", "2 DATE 1st MAR 1900", "1 _CREAT 2nd JAN 2000", "1 CHAN",
               "2 DATE 1 JAN 2000", "3 TIME 12:xx", "1 SEX F", "0 @I2@ INDI", "0 TRLR"});
    ASSERT_EQ(FamTree->INDIviduals.Count(), 2);
    EXPECT_EQ(Person(0)->Sex, Sex::Female);
    const TDate& date = Person(0)->Events.GetItem(0)->date;
    // Month and year survive although the day stands before them in the text, so a date is taken
    // apart from its end.
    EXPECT_EQ(date.Dates[0].Month, 3); // what came before the bad day is kept
    EXPECT_EQ(date.Dates[0].Year, 1900);
    // The entry joins the failed conversion's message with the tag and value of the line it came
    // from.
    EXPECT_TRUE(Reported("'1st' is not a valid integer value DATE 1st MAR 1900", Severity::Error));
    EXPECT_TRUE(Reported("'2nd' is not a valid integer value _CREAT 2nd JAN 2000", Severity::Error));
    EXPECT_TRUE(Reported("'xx' is not a valid integer value TIME 12:xx", Severity::Error));
}

} // namespace
