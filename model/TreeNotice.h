#pragma once

#include <functional>

class TRecord;

// How windows that keep records learn that one of them, or the whole tree, is
// about to be freed, and that the tree is about to change. A window holds a
// TTreeWatch for as long as it keeps records; the freeing functions of
// FreeRecords.h and the tree's replacement send the notices, each before the
// record goes, so a window drops, closes or re-shows while the record is
// still whole. Notices are sent on the user-interface thread only; a handler
// may free records itself, and may make or destroy watches.
class TTreeWatch {
public:
    struct THandlers {
        // The record is about to be freed (for a person or family, its events after it).
        std::function<void(const TRecord&)> RecordGoing = {};
        // The whole tree is about to be released.
        std::function<void()> TreeGoing = {};
        // Something is about to be stored into the tree: whoever reads it on
        // another thread stops first.
        std::function<void()> TreeChanging = {};
    };

    explicit TTreeWatch(THandlers Handlers);
    ~TTreeWatch();
    TTreeWatch(const TTreeWatch&) = delete;
    TTreeWatch& operator=(const TTreeWatch&) = delete;

private:
    friend struct TTreeNotices;
    THandlers Handlers;
};

void NotifyRecordGoing(const TRecord& Record);
void NotifyTreeGoing();
void NotifyTreeChanging();

// A record kept across a call that may free it: nothing once it has gone.
template <class T> class TRecordHold {
public:
    explicit TRecordHold(T* Record)
        : Record(Record), Watch({.RecordGoing =
                                     [this](const TRecord& Going) {
                                         if (&Going == this->Record)
                                             this->Record = nullptr;
                                     },
                                 .TreeGoing = [this] { this->Record = nullptr; }}) {}
    T* get() const { return Record; }

private:
    T* Record;
    TTreeWatch Watch;
};
