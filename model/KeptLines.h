#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class TDate;

// Where lines of a file that the model does not hold stood in their record,
// and so where a save writes them back.
enum class TKeptPlace : std::uint8_t {
    // Below the record's or event's own line, among the lines the model does
    // not read (citations, record numbers, change dates, custom tags);
    // written after the lines made from the model.
    Record,
    // The second and later NAME lines of a person, written after the first.
    LaterNames,
    // Below a line that names another record, the one named by the block's
    // key: a person's FAMC and FAMS, anyone's NOTE and OBJE pointers, a
    // family's HUSB, WIFE and CHIL.
    FamilyChild,
    FamilySpouse,
    NoteLink,
    ObjectLink,
    Husband,
    Wife,
    Child,
    // The lines that gave one value of the model, as the file wrote them,
    // with what stood below them. A save writes them instead of the model's
    // own form while the value is what it was after the load (the block's
    // fingerprint); once the value is changed they go.
    Name,
    Sex,
    EventLine, // the event's own line, for its tag and value
    Type,
    Date,
    Place,
    Age,
    HusbandAge,
    WifeAge,
    Agency,
    Cause,
    MarriageStatus,
    ChildFatherRelation, // keyed by the child
    ChildMotherRelation,
    ObjectFile, // a multimedia object's file, form and title
    SubmitterName,
    SubmitterContact, // a submitter's address and phone lines
    // Not lines: the text after the surname of a name ('Taff /Wallace/ II'),
    // written there again when the name is changed.
    NameSuffix,
};

// Whether the place stands for the lines of a value of the model.
constexpr bool IsValuePlace(TKeptPlace Place) {
    return Place >= TKeptPlace::Name && Place <= TKeptPlace::SubmitterContact;
}

// One kept block. Its lines are GEDCOM lines, '<level> <tag> <value>' with the
// level they had in the file, joined by line feeds; a save writes them at its
// own level for the line they stand below, keeping the steps between them.
struct TKeptBlock {
    TKeptPlace Place = TKeptPlace::Record;
    bool NotHeld = false;          // a value the model holds only in part (a date phrase): shown as its text
    std::uint64_t Fingerprint = 0; // of the model's value, for the value places
    std::string_view Key;          // the identifier a link names, for the link places
    std::string_view Lines;
};

// The kept blocks of one record or event, in the order of the file. A record
// that keeps nothing has none of these, and most records keep nothing or a
// few short blocks: the blocks lie packed in one string, each with a header
// of a few bytes.
class TKeptLines {
public:
    bool Empty() const { return Data.empty(); }

    void Add(const TKeptBlock& Block);
    // Adds the block before all others.
    void AddFirst(const TKeptBlock& Block);
    // Adds text of the file, its lines brought into the kept form: line ends
    // and indentation go, and so do empty lines and lines without a level.
    void AddFileText(TKeptBlock Block, std::string_view FileText);

    // Each(const TKeptBlock&), in order.
    template <class F> void ForEach(F&& Each) const {
        for (std::size_t Pos = 0; Pos < Data.size();)
            Each(Read(Pos));
    }
    // The first block of the place (with the key, for the link places).
    std::optional<TKeptBlock> Find(TKeptPlace Place, std::string_view Key = {}) const;
    // Keeps the blocks for which Keep(TKeptBlock&) gives true, with what it
    // leaves in the block (it may point its lines or key at text of its own,
    // which only has to live until the call returns). A save asks this of
    // every record, and most keep every block as it is: the blocks are
    // packed anew only from the first one dropped or changed.
    template <class F> void Rewrite(F&& Keep) {
        for (std::size_t Pos = 0; Pos < Data.size();) {
            const std::size_t Start = Pos;
            const TKeptBlock Was = ReadFrom(Data, Pos);
            TKeptBlock Block = Was;
            const bool Kept = Keep(Block);
            if (Kept && Same(Block, Was))
                continue;
            std::string Rest = Data.substr(Start);
            std::size_t RestPos = 0;
            const TKeptBlock Moved = ReadFrom(Rest, RestPos);
            Block.Key =
                Block.Key.data() == Was.Key.data() ? Moved.Key.substr(0, Block.Key.size()) : Block.Key;
            Block.Lines = Block.Lines.data() == Was.Lines.data() ? Moved.Lines.substr(0, Block.Lines.size())
                                                                 : Block.Lines;
            Data.resize(Start);
            if (Kept)
                Add(Block);
            while (RestPos < Rest.size()) {
                Block = ReadFrom(Rest, RestPos);
                if (Keep(Block))
                    Add(Block);
            }
            return;
        }
    }
    void Remove(TKeptPlace Place, std::string_view Key = {});

private:
    TKeptBlock Read(std::size_t& Pos) const { return ReadFrom(Data, Pos); }
    // Whether B is A as it lies in Data, not changed.
    static bool Same(const TKeptBlock& A, const TKeptBlock& B) {
        return A.Place == B.Place && A.NotHeld == B.NotHeld && A.Fingerprint == B.Fingerprint &&
               A.Key.data() == B.Key.data() && A.Key.size() == B.Key.size() &&
               A.Lines.data() == B.Lines.data() && A.Lines.size() == B.Lines.size();
    }
    static TKeptBlock ReadFrom(const std::string& From, std::size_t& Pos);
    std::string Data;
};

// One kept line, split.
struct TKeptLine {
    int Level = 0;
    std::string_view Tag; // of a record's first line, the one after its identifier ('0 @S1@ SOUR')
    std::string_view Value;
};
TKeptLine SplitKeptLine(std::string_view Line);

// Each(std::string_view Line) for every line of a block's lines.
template <class F> void ForEachKeptLine(std::string_view Lines, F&& Each) {
    while (!Lines.empty()) {
        const std::size_t End = Lines.find('\n');
        Each(Lines.substr(0, End));
        Lines = End == std::string_view::npos ? std::string_view() : Lines.substr(End + 1);
    }
}

// The shallowest level of the lines: where a block of them is put, it
// stands, with the steps between all its lines kept. Most blocks begin with
// it; some, gathered from several places of a record, have a line above the first.
int TopLevelOf(std::string_view Lines);
// The lines with every level moved so that the shallowest has level Base.
std::string RelevelKeptLines(std::string_view Lines, int Base);

// The value of the last line of Tag at the lines' first level.
std::string_view LastValueOf(std::string_view Lines, std::string_view Tag);

// The key of the lines below an owner's Nth link (from 1) to the record Id:
// Id alone for the first, as nearly every link is, and 'Id', a line feed and
// N for a later one, of a file that names one record twice.
std::string LinkKey(std::string_view Id, int Nth);
struct TLinkKey {
    std::string_view Id;
    int Nth = 1;
};
TLinkKey SplitLinkKey(std::string_view Key);
// N for the Nth of Ids (from 1) that equals Ids[Index].
template <class List> int NthOf(const List& Ids, std::size_t Index) {
    int N = 0;
    for (std::size_t I = 0; I <= Index; ++I)
        N += std::string_view(Ids[I]) == std::string_view(Ids[Index]);
    return N;
}

// Whether a value is a pointer to a record ('@I12@'), as a kept line may hold one.
bool IsRecordPointer(std::string_view Value);
// Whether a line of the tag may name a record: any but those of GEDCOM's
// tags that hold a text, a name, a date or a number, even when it looks like
// a pointer. Other programs' own tags name records too, with or without an
// underscore ('SIBL @I3@', '_ASSO @I4@').
bool MayNameARecord(std::string_view Tag);

// The fingerprint of a value of the model: equal values give equal prints.
std::uint64_t Fingerprint(std::initializer_list<std::string_view> Parts);
std::uint64_t Fingerprint(const TDate& Date);
