#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "model/IndiFilters.h"

// What the searches leave for the user-interface thread: their progress and
// their end, each marked with the number of its search, so that the collector
// can tell the current search from earlier ones. A search never waits for the
// collector: the lock is only ever held to append a message or to take them all.
class TFilterMailbox {
public:
    struct TMessage {
        std::uint64_t Search = 0;
        bool Done = false; // the search's end; else its progress
        bool Cancelled = false;
        int Percent = 0;
        TPersonList List; // the sorted result of a search that was not cancelled
    };

    void Post(TMessage Message);
    // The messages posted since the last call, oldest first.
    std::vector<TMessage> Collect();

private:
    std::mutex Lock;
    std::vector<TMessage> Messages;
};

// One search of the person dialog: walks the tree's persons in a thread of its
// own, keeps those that pass both filters and sorts them by name. Everything it
// reads is set before it starts, and the tree does not change while it runs.
// It reports its progress every 500 persons and ends with exactly one Done
// message, also when cancelled.
class TFilterThread {
public:
    // Set up, not yet running.
    TFilterThread(TIndiFilter Filter1, TIndiFilter Filter2, TFilterMailbox& Mailbox);
    ~TFilterThread(); // stops the search first
    TFilterThread(const TFilterThread&) = delete;
    TFilterThread& operator=(const TFilterThread&) = delete;

    void Start();
    // Asks the search to end after the person in hand and waits until it has;
    // the search needs nothing from the waiting thread, so the wait ends.
    void Stop();

    // Unique for every thread of the program run, so that a message can be told
    // from one of an earlier search even where a thread object's address is reused.
    const std::uint64_t SearchNumber;
    const TIndiFilter Filter1; // nothing: every person passes
    const TIndiFilter Filter2;

    bool IsCancelled() const { return Cancelled.load(); }
    bool IsDone() const { return Done.load(); }
    int Progress() const { return ProgressValue.load(); }

private:
    void Execute();

    TFilterMailbox& Mailbox;
    std::atomic<bool> Cancelled{false}; // set by the dialog, never cleared
    std::atomic<bool> Done{false};      // set by the thread when its work is finished
    std::atomic<int> ProgressValue{0};
    std::thread Worker;
};

// Orders the list by its texts without regard to case, in the user's locale
// (QLocale's default), as people expect names in a register. Once Cancel is
// set it gives up soon, leaving the list in some order.
void SortByCollation(TPersonList& List, const std::atomic<bool>* Cancel = nullptr);
