#pragma once

// Notes and media as the editing windows link them: each link made raises
// the record's use count (RefCount), each link removed lowers it.

#include <string>

#include "model/FamTree.h"
#include "model/FreeRecords.h"
#include "model/Modified.h"

inline std::string FirstLine(const TNote& Note) {
    return Note.Text.empty() ? std::string() : Note.Text.front();
}

// A new record for an editor, in no tree until the user keeps it: Keep runs
// the editor on New and tells whether it is kept. One kept joins the open
// tree; one dropped is freed, and the tree stays as it was, its changed flag
// included. The record kept, else nothing.
template <class T, class TKeep> T* NewRecordIfKept(T* New, TKeep Keep) {
    if (Keep(New))
        return FamTree->Add(New);
    FreeRecord(New);
    return nullptr;
}

// A new note or medium ("NEW"), kept as above.
template <class T, class TKeep> T* NewRecordIfKept(TKeep Keep) {
    return NewRecordIfKept(new T("NEW"), Keep);
}

// Links Record to Owner once; false when Owner already links it.
template <class List, class T> bool LinkOnce(List& Owner, T* Record) {
    if (Owner.IndexOf(Record) >= 0)
        return false;
    Owner.Add(Record);
    ++Record->RefCount;
    SetModified();
    return true;
}

// Takes every link of Owner to Record away; the number of links removed.
template <class List, class T> int Unlink(List& Owner, T* Record) {
    int removed = 0;
    while (Owner.Remove(Record) >= 0) {
        --Record->RefCount;
        ++removed;
    }
    if (removed > 0)
        SetModified();
    return removed;
}
