/*
 * Supplies both languages' texts for the dialog and the confirmations as one group. The tables
 * hold the same ids, and the texts are complete sentences without placeholders, so a question
 * names the kind of relation but not the person concerned.
 */
#include "texts/BuiltinTexts.h"

// The settings dialog and the confirmations the editing windows ask.

namespace {

// 5702 to 5704 quote the word of 3700, "verknüpfen", and tell the user to click on it. If 3700 is
// reworded, these three must follow, or they point to a label that no longer exists. The quotes
// inside the texts are escaped because a bare one would end the literal.
constexpr TTextEntry GermanEntries[] = {
    {3000, "OK"}, // the OK button of every dialog
    {3700, "verknüpfen"},
    {4700, "Stellt die Verknüpfung her"},
    {5700, "Einstellungen"},
    {5701, "Wählen Sie die gewünschte Sprache aus:"},
    // The state of the association of family tree files: none, this program, another one.
    {5702,
     "Familienbaum Dateien (*.GED) sind mit keiner Anwendung verknüpft. Wenn Sie mit einem Doppelklick "
     "auf eine \".GED\"-Datei automatisch dieses Programm starten wollen, klicken Sie auf \"verknüpfen\""},
    {5703, "Familienbaum-Dateien (*.GED) sind mit dieser Anwendung verknüpft. Wenn ein Doppelklick auf eine "
           "\".GED\"-Datei nicht automatisch dieses Programm startet, klicken Sie auf \"verknüpfen\""},
    {5704, "Familienbaum-Dateien (*.GED) sind mit einer anderen Anwendung verknüpft. Wenn Sie mit einem "
           "Doppelklick auf eine \".GED\"-Datei automatisch dieses Programm starten wollen, klicken Sie auf "
           "\"verknüpfen\""},
    {8500, "Operation bestätigen"},
    {8501, "Verbindung zum Vater aufheben?"},
    {8502, "Verbindung zur Mutter aufheben?"},
    {8503, "Verbindung zu diesen Eltern aufheben?"},
    {8504, "Verbindung zum Kind aufheben?"},
    {8505, "Verbindung zum Partner aufheben?"},
    {8506, "Notiz löschen?"},
    {8507, "Person wirklich löschen?"},
};

// The same tie holds here between "associate" in 3700 and the texts 5702 to 5704. In a Windows
// button label "&" marks the access key, so "&OK" underlines the O; the German entry has none.
constexpr TTextEntry EnglishEntries[] = {
    {3000, "&OK"}, // the OK button of every dialog
    {3700, "associate"},
    {4700, "establishes the link between GED files and this software"},
    {5700, "Setup"},
    {5701, "Select your favorite language"},
    {5702, "Family tree files (*.GED) are not associated with any application. If you want to have this "
           "program associated with them click on \"associate\". Then double-clicks on GED-files opens it in "
           "this program."},
    {5703, "family tree files (*.GED) are associated with this program. If a double-click does NOT open it "
           "with this software click on \"associate\""},
    {5704, "family tree files (*.GED) are associated with a different program. If you want to have this "
           "program associated with them click on \"associate\". Then double-clicks on GED-files opens it in "
           "this program."},
    {8500, "Confirm Operation"},
    {8501, "Do you wish to remove the connection to this person's father?"},
    {8502, "Do you wish to remove the connection to this person's mother?"},
    {8503, "Do you wish to remove the connection to this person's parents?"},
    {8504, "Do you wish to remove the connection this child?"},
    {8505, "Do you wish to remove the connection to this partner?"},
    {8506, "Do you wish to completely delete this note?"},
    {8507, "Do you wish to completely delete this person from your database?"},
};

} // namespace

// constinit demands initialisation at compile time, so the group is ready before any code runs,
// even the initialisers of other source files.
constinit const TBuiltinTextGroup SetupTexts = {GermanEntries, EnglishEntries};
