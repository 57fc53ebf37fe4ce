#pragma once

// The lines of a GEDCOM file as a tree of records, for comparing a file
// with the same file after a load and save: does the saved file still hold
// every line of the first, below the line it stood under?
//
// Both files are brought into one form before they are compared, so that
// what a save may rightly change does not count as lost: the header (which
// every writer writes anew), the identifiers of persons and families (the
// i-th record of a kind in one file is the i-th in the other), the file's
// submitter (always '@SUBM@' in a saved file), notes and objects written as
// records where the first file had them inline (every pointer to a note or
// object record is replaced by the record's lines), and values continued in
// "CONC" and "CONT" lines (joined). Sibling lines are compared in any order.

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/TextEncoding.h"

namespace outline {

struct TNode {
    std::string Tag;
    std::string Value;
    std::vector<TNode> Children;
};

struct TRecord {
    std::string XRef; // empty for a record without identifier
    TNode Node;       // the record's line with everything below it
};

inline std::string_view Trimmed(std::string_view S) {
    while (!S.empty() && (S.front() == ' ' || S.front() == '\t'))
        S.remove_prefix(1);
    while (!S.empty() && (S.back() == ' ' || S.back() == '\t'))
        S.remove_suffix(1);
    return S;
}

inline bool IsPointer(std::string_view V) {
    V = Trimmed(V);
    return V.size() >= 3 && V.front() == '@' && V.back() == '@' && V[1] != '#' &&
           V.substr(1, V.size() - 2).find_first_of("@ ") == std::string_view::npos;
}

// The records of a file's bytes, in file order.
inline std::vector<TRecord> ParseRecords(std::string Bytes) {
    const TGedcomEncoding Encoding = DetectEncoding(Bytes);
    const std::string Text = DecodeGedcomText(std::move(Bytes), Encoding);
    std::vector<TRecord> Records;
    std::vector<std::pair<int, TNode*>> Open; // level and node of the lines above
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        std::size_t End = Text.find_first_of("\r\n", Pos);
        if (End == std::string::npos)
            End = Text.size();
        std::string_view Line(Text.data() + Pos, End - Pos);
        Pos = End + 1;
        while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t'))
            Line.remove_prefix(1);
        std::size_t I = 0;
        int Level = 0;
        while (I < Line.size() && Line[I] >= '0' && Line[I] <= '9' && Level < 100000)
            Level = Level * 10 + (Line[I++] - '0');
        if (I == 0)
            continue; // no line of GEDCOM
        while (I < Line.size() && Line[I] == ' ')
            ++I;
        std::string_view Rest = Line.substr(I);
        std::string XRef;
        if (Level == 0 && Rest.starts_with('@')) {
            const std::size_t Blank = Rest.find(' ');
            XRef = std::string(Rest.substr(0, Blank));
            Rest = Blank == std::string_view::npos ? std::string_view() : Rest.substr(Blank + 1);
        }
        const std::size_t Blank = Rest.find(' ');
        TNode Node{std::string(Rest.substr(0, Blank)),
                   Blank == std::string_view::npos ? std::string() : std::string(Rest.substr(Blank + 1)),
                   {}};
        while (!Open.empty() && Open.back().first >= Level)
            Open.pop_back();
        if (Level == 0 || Open.empty()) {
            Records.push_back({XRef, std::move(Node)});
            Open.assign(1, {Level, &Records.back().Node});
            // Records grow: the pointers into the list must follow it.
            continue;
        }
        TNode& Parent = *Open.back().second;
        if (Node.Tag == "CONC" || Node.Tag == "CONT") {
            Parent.Value += (Node.Tag == "CONT" ? "\n" : "") + Node.Value;
            continue;
        }
        Parent.Children.push_back(std::move(Node));
        Open.push_back({Level, &Parent.Children.back()});
    }
    return Records;
}

inline std::size_t CountLines(const TNode& Node) {
    std::size_t N = 1;
    for (const TNode& Child : Node.Children)
        N += CountLines(Child);
    return N;
}

// The node's text with its children in a fixed order: equal for equal subtrees.
inline std::string Canonical(const TNode& Node) {
    std::vector<std::string> Parts;
    for (const TNode& Child : Node.Children)
        Parts.push_back(Canonical(Child));
    std::sort(Parts.begin(), Parts.end());
    std::string R = Node.Tag + '\x1f' + Node.Value + '{';
    for (const std::string& P : Parts)
        R += P + '\x1e';
    return R + '}';
}

// A file in the compared form: its records by identifier (or by kind and
// position), notes and objects inlined.
class TFile {
public:
    explicit TFile(std::string Bytes) {
        std::vector<TRecord> All = ParseRecords(std::move(Bytes));
        std::string FileSubmitter;
        for (const TRecord& R : All)
            if (R.Node.Tag == "HEAD")
                for (const TNode& C : R.Node.Children)
                    if (C.Tag == "SUBM")
                        FileSubmitter = std::string(Trimmed(C.Value));
        if (FileSubmitter.empty())
            for (const TRecord& R : All)
                if (R.Node.Tag == "SUBM") {
                    FileSubmitter = R.XRef;
                    break;
                }
        std::map<std::string, int> Counts;
        for (const TRecord& R : All) {
            const std::string& Tag = R.Node.Tag;
            if (Tag == "INDI" || Tag == "FAM") {
                const std::string Name = Tag + "#" + std::to_string(Counts[Tag]++);
                if (!R.XRef.empty())
                    Names.emplace(R.XRef, Name);
            } else if (Tag == "SUBM" && !R.XRef.empty()) {
                Names.emplace(R.XRef, R.XRef == FileSubmitter ? "SUBM#file"
                                                              : "SUBM#" + std::to_string(Counts[Tag]++));
            }
            if ((Tag == "NOTE" || Tag == "OBJE") && !R.XRef.empty())
                Linked.emplace(R.XRef, R.Node);
        }
        for (const TRecord& R : All) {
            const std::string& Tag = R.Node.Tag;
            if (Tag == "HEAD" || Tag == "TRLR")
                continue;
            if ((Tag == "NOTE" || Tag == "OBJE") && !R.XRef.empty())
                continue; // inlined where they are named
            TNode Node = Inlined(R.Node, 0);
            const auto Named = Names.find(R.XRef);
            std::string Key = Named != Names.end() ? Named->second
                              : R.XRef.empty()     ? Tag + "@" + std::to_string(Counts["@" + Tag]++)
                                                   : R.XRef;
            Records.emplace(std::move(Key), std::move(Node));
        }
        // Notes and objects that nothing names are compared by their lines
        // alone; they are known once every pointer has been seen.
        for (const TRecord& R : All)
            if ((R.Node.Tag == "NOTE" || R.Node.Tag == "OBJE") && !R.XRef.empty() &&
                !Referenced.contains(R.XRef))
                Standalone.push_back(Inlined(R.Node, 0));
    }

    std::map<std::string, TNode> Records;
    std::vector<TNode> Standalone;

private:
    // A note's text without the empty lines at its ends, which readers drop.
    static std::string NoteText(const TNode& Note) {
        std::string_view T = Note.Value;
        auto blankLine = [](std::string_view L) { return Trimmed(L).empty(); };
        while (!T.empty()) {
            const std::size_t End = T.find('\n');
            if (End == std::string_view::npos || !blankLine(T.substr(0, End)))
                break;
            T.remove_prefix(End + 1);
        }
        while (!T.empty()) {
            const std::size_t Start = T.rfind('\n');
            if (Start == std::string_view::npos || !blankLine(T.substr(Start + 1)))
                break;
            T = T.substr(0, Start);
        }
        return std::string(T);
    }

    TNode Inlined(const TNode& Node, int Depth) {
        TNode R{Node.Tag, Node.Tag == "NOTE" || Node.Tag == "COMM" ? NoteText(Node) : Node.Value, {}};
        if (Depth > 0 && IsPointer(Node.Value)) {
            const std::string Id(Trimmed(Node.Value));
            if (const auto Named = Names.find(Id); Named != Names.end()) {
                R.Value = Named->second;
            } else if (const auto Target = Linked.find(Id);
                       Target != Linked.end() &&
                       (Node.Tag == "NOTE" || Node.Tag == "COMM" || Node.Tag == "OBJE") && Depth < 20) {
                Referenced.insert(Id);
                R.Value = Node.Tag == "OBJE" ? Target->second.Value : NoteText(Target->second);
                for (const TNode& C : Target->second.Children)
                    R.Children.push_back(Inlined(C, Depth + 1));
            }
        }
        for (const TNode& C : Node.Children)
            R.Children.push_back(Inlined(C, Depth + 1));
        return R;
    }

    std::map<std::string, std::string> Names; // identifier -> kind and position
    std::map<std::string, TNode> Linked;      // note and object records by identifier
    std::set<std::string> Referenced;
};

struct TLoss {
    std::size_t Lines = 0;             // of the first file, headers aside
    std::size_t Lost = 0;              // of those, not found in the second at their place
    std::vector<std::string> Examples; // the paths of some lost lines
};

// Adds to Loss the lines of A (below Path) that B does not hold.
inline void CompareNodes(const TNode& A, const TNode& B, const std::string& Path, TLoss& Loss) {
    std::vector<bool> Used(B.Children.size(), false);
    std::vector<std::string> CanonB;
    for (const TNode& C : B.Children)
        CanonB.push_back(Canonical(C));
    std::vector<const TNode*> Unmatched;
    // Equal subtrees first, so that two citations of one source pair up right.
    for (const TNode& C : A.Children) {
        const std::string Canon = Canonical(C);
        bool Found = false;
        for (std::size_t i = 0; i < B.Children.size() && !Found; ++i)
            if (!Used[i] && CanonB[i] == Canon) {
                Used[i] = Found = true;
                Loss.Lines += CountLines(C);
            }
        if (!Found)
            Unmatched.push_back(&C);
    }
    for (const TNode* C : Unmatched) {
        Loss.Lines += 1;
        const std::string Here = Path + "." + C->Tag;
        std::size_t Match = B.Children.size();
        for (std::size_t i = 0; i < B.Children.size(); ++i)
            if (!Used[i] && B.Children[i].Tag == C->Tag && B.Children[i].Value == C->Value) {
                Match = i;
                break;
            }
        if (Match == B.Children.size()) {
            const std::size_t N = CountLines(*C);
            Loss.Lines += N - 1;
            Loss.Lost += N;
            if (Loss.Examples.size() < 12)
                Loss.Examples.push_back(Here + " " + C->Value);
            continue;
        }
        Used[Match] = true;
        CompareNodes(*C, B.Children[Match], Here, Loss);
    }
}

inline TLoss Compare(const TFile& First, const TFile& Saved) {
    TLoss Loss;
    for (const auto& [Key, Node] : First.Records) {
        const auto Found = Saved.Records.find(Key);
        if (Found == Saved.Records.end()) {
            Loss.Lines += CountLines(Node);
            Loss.Lost += CountLines(Node);
            if (Loss.Examples.size() < 12)
                Loss.Examples.push_back(Key + " " + Node.Tag + " (the whole record)");
            continue;
        }
        Loss.Lines += 1;
        CompareNodes(Node, Found->second, Key + "." + Node.Tag, Loss);
    }
    TNode A{"", "", First.Standalone}, B{"", "", Saved.Standalone};
    CompareNodes(A, B, "standalone", Loss);
    return Loss;
}

} // namespace outline
