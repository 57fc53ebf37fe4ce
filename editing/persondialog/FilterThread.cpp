/*
 * Filters and sorts the tree's persons on a worker thread and hands progress and result to the
 * user-interface thread through a locked mailbox. Start launches Execute, which filters, sorts and
 * posts one end message. Stop sets the flag that both the filter and the sort are given, then
 * joins, so after it the worker reads nothing more of the tree.
 */
#include "editing/persondialog/FilterThread.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

#include "model/FamTree.h"

namespace {
std::atomic<std::uint64_t> LastSearchNumber{0};
} // namespace

void TFilterMailbox::Post(TMessage Message) {
    std::lock_guard<std::mutex> hold(Lock);
    Messages.push_back(std::move(Message));
}

std::vector<TFilterMailbox::TMessage> TFilterMailbox::Collect() {
    std::vector<TMessage> taken;
    std::lock_guard<std::mutex> hold(Lock);
    // Swapping keeps the lock for a moment only, however many messages wait, and leaves the
    // mailbox empty.
    taken.swap(Messages);
    return taken;
}

// Numbers start at 1, so a message left at its default Search of 0 matches no search.
TFilterThread::TFilterThread(TIndiFilter Filter1, TIndiFilter Filter2, TFilterMailbox& Mailbox)
    : SearchNumber(++LastSearchNumber), Filter1(Filter1), Filter2(Filter2), Mailbox(Mailbox) {}

TFilterThread::~TFilterThread() {
    Stop();
}

void TFilterThread::Start() {
    Worker = std::thread(&TFilterThread::Execute, this);
}

// Harmless before Start and when called twice: the thread is then not joinable. The destructor
// relies on that.
void TFilterThread::Stop() {
    Cancelled = true;
    if (Worker.joinable())
        Worker.join();
}

void TFilterThread::Execute() {
    const auto progress = [this](int Percent) {
        ProgressValue = Percent;
        Mailbox.Post({SearchNumber, false, false, Percent, {}});
    };
    TPersonList list;
    if (FamTree)
        list = FilterPersons(FamTree->INDIviduals, Filter1, Filter2, Cancelled, progress);
    if (!Cancelled)
        SortByCollation(list, &Cancelled);
    // Read once, so that the message's flag and the emptied list agree even if Stop comes in
    // between.
    const bool cancelled = Cancelled;
    if (cancelled)
        list.clear();
    Done = true;
    Mailbox.Post({SearchNumber, true, cancelled, ProgressValue, std::move(list)});
}

// Sort keys are made once per entry; comparing two of them compares bytes.
// Making them is most of the work, so that is where a cancel is looked for.
void SortByCollation(TPersonList& List, const std::atomic<bool>* Cancel) {
    constexpr std::size_t CancelCheckStep = 1024;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(List.size());
    for (const TPersonEntry& e : List) {
        // Looks at entries 0, 1024, 2048 and so on. Leaving here keeps the list as it was, since
        // entries are moved only after the sort.
        if (Cancel && keys.size() % CancelCheckStep == 0 && Cancel->load())
            return;
        keys.push_back(collator.sortKey(QString::fromStdString(e.Text)));
    }
    // Positions are sorted instead of entries, so that keys and entries stay matched by index.
    // Entries with equal keys come out in no fixed order.
    std::vector<std::size_t> order(List.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    TPersonList sorted;
    sorted.reserve(List.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(List[i]));
    List.swap(sorted);
}
