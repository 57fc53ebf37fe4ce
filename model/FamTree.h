#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Family.h"
#include "model/Individual.h"
#include "model/KeptLines.h"
#include "model/Modified.h"
#include "model/Records.h"

// What a tree keeps of its file besides the lines its records keep.
struct TKeptFileLines {
    TKeptLines Header; // header lines of the file that the writer does not make itself
    TKeptLines
        Records; // records of kinds the model does not read (sources, repositories ...), keyed by identifier
    // The identifiers that kept lines name and that are no record of the
    // model's: those of the kept records and those that named nothing in the
    // file. Sorted. The writer gives none of them to a record of its own.
    std::vector<std::string> ForeignIds;
    bool Any = false; // whether the tree or a record of it keeps lines
    // Whether a kept line, or the key of a block kept below a link, names a
    // record of the model: only then does a save tell the kept lines the
    // records' new identifiers. Most files keep lines (change dates,
    // citations) that name none.
    bool NamesRecords = false;

    bool IsForeign(std::string_view Id) const;
};

// The family tree: every record of one file. The tree owns the records of its
// six lists and frees those still listed when it is released; events and
// citations belong to the record whose list holds them.
class TFamTree {
public:
    TFamTree() = default;
    ~TFamTree();
    TFamTree(const TFamTree&) = delete;
    TFamTree& operator=(const TFamTree&) = delete;

    // A record of one of the six kinds joins a tree only here: New makes one,
    // Add takes one made outside any tree (an editor's new note, once it is
    // kept). Either way it joins its list, last, and the tree is modified. A
    // record's constructor registers nothing and marks nothing, so a record
    // made otherwise (a working copy, the charts' sample couple) is in no tree.
    template <class T, class... Args> T* New(Args&&... Arguments) {
        auto record = std::make_unique<T>(std::forward<Args>(Arguments)...);
        Add(record.get());
        return record.release();
    }
    template <class T> T* Add(T* Record) {
        ListOf(Record).Add(Record);
        Modified = true;
        return Record;
    }
    // A record leaves its list as it is freed (its destructor calls this, for
    // the open tree); the tree is modified when the record was in it.
    template <class T> void Remove(const T* Record) {
        if (ListOf(Record).Remove(Record) >= 0)
            Modified = true;
    }

    TSubmitters SUBMitters;
    TIndividuals INDIviduals;
    TFamilies FAMilies;
    TSources SOURces;
    TNotes NOTEs;
    TMultimedias Multimedias;
    TSubmitter* FileSubmitter = nullptr; // the submitter the header names, once resolved
    std::string SubmitterID;
    TKeptFileLines Kept;
    bool Modified = false;

private:
    TIndividuals& ListOf(const TIndividual*) { return INDIviduals; }
    TFamilies& ListOf(const TFamily*) { return FAMilies; }
    TNotes& ListOf(const TNote*) { return NOTEs; }
    TMultimedias& ListOf(const TMultimedia*) { return Multimedias; }
    TSources& ListOf(const TSource*) { return SOURces; }
    TSubmitters& ListOf(const TSubmitter*) { return SUBMitters; }
};

// The one open family tree, or nothing. Owning: replace it only through
// SetFamTree, which releases the old tree before the new one becomes current.
extern TFamTree* FamTree;
void SetFamTree(std::unique_ptr<TFamTree> NewTree);
