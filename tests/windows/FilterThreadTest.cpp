/*
 * Runs person searches in threads of their own and checks what they post. A TFilterThread is given
 * a filter and a mailbox; after Start() it posts progress messages and at its end one message
 * marked as done, carrying the sorted list or, if cancelled, an empty one. The test thread waits
 * for the end and then collects everything at once. Searches may share a mailbox, as their
 * messages carry the search number. Each mailbox is declared before its threads and so outlives
 * them.
 */
#include <QLocale>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "TestTree.h"
#include "editing/persondialog/FilterThread.h"
#include "texts/LanguageTexts.h"

namespace {
using TMessages = std::vector<TFilterMailbox::TMessage>;

// Everything the search posted, once it has ended.
TMessages Finish(TFilterThread& Thread, TFilterMailbox& Mailbox) {
    while (!Thread.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Called only after the search has ended, so it cannot cancel it: the result stays a complete
    // one.
    Thread.Stop();
    return Mailbox.Collect();
}

QStringList Texts(const TPersonList& List) {
    QStringList t;
    for (const TPersonEntry& e : List)
        t << QString::fromStdString(e.Text);
    return t;
}
} // namespace

class FilterThreadTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        SetLanguage(LanguageGerman);
        // The sort follows the default locale, so it is fixed here to make the expected order
        // independent of the machine.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void postsItsProgressThenItsSortedList() {
        TTestTree tree;
        const char* surnames[] = {"Weber", "becker", "Ärger"};
        // Surname and sex repeat together every six persons, which gives 200 women for each
        // surname and 600 in all.
        for (int i = 0; i < 1200; ++i)
            TTestTree::Person("P", surnames[i % 3], i % 2 ? "F" : "M");
        TFilterMailbox mailbox;
        TFilterThread thread(IsFemale, nullptr, mailbox);
        thread.Start();
        const TMessages messages = Finish(thread, mailbox);
        QCOMPARE(messages.size(), std::size_t{3});
        for (const auto& m : messages)
            QCOMPARE(m.Search, thread.SearchNumber);
        QVERIFY(!messages[0].Done && !messages[1].Done);
        // 500 of 1200 persons are 41.7 percent and 1000 are 83.3, rounded to 42 and 83.
        QCOMPARE(messages[0].Percent, 42);
        QCOMPARE(messages[1].Percent, 83);
        const auto& done = messages[2];
        QVERIFY(done.Done && !done.Cancelled);
        const QStringList texts = Texts(done.List);
        QCOMPARE(texts.size(), 600);
        QCOMPARE(texts.first(), QString("Ärger, P"));
        QCOMPARE(texts.last(), QString("Weber, P"));
        // The 200 women named Ärger fill the places 0 to 199, so the first becker is at 200
        // despite its small letter.
        QCOMPARE(texts.indexOf("becker, P"), 200);
        // Collecting takes the messages out, so a second call finds nothing.
        QVERIFY(mailbox.Collect().empty());
    }

    void everyThreadHasItsOwnSearchNumber() {
        TFilterMailbox mailbox;
        // The numbers are given at construction; neither search is started.
        TFilterThread a(nullptr, nullptr, mailbox), b(nullptr, nullptr, mailbox);
        QVERIFY(a.SearchNumber != b.SearchNumber);
    }

    // The search of a cyclic tree whose every ancestry reaches the whole tree
    // would take minutes; stopping it ends it after the person in hand.
    void stopEndsASearchOfACyclicTreePromptly() {
        TTestTree tree;
        TTestTree::BuildCycle(100, 600);
        // Set before Start(), because the filter reads this global from the search thread.
        RefPerson = FamTree->INDIviduals.GetItem(0);
        TFilterMailbox mailbox;
        TFilterThread thread(IsPlausibleFather, nullptr, mailbox);
        thread.Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // If the search had ended by itself in the meantime, stopping it would prove nothing.
        QVERIFY(!thread.IsDone());
        thread.Stop();
        QVERIFY(thread.IsCancelled());
        // Stop() returns only after the search has ended, so its last message can be collected
        // without waiting.
        QVERIFY(thread.IsDone());
        QVERIFY(thread.Progress() < 100);
        const TMessages messages = mailbox.Collect();
        QVERIFY(!messages.empty());
        QVERIFY(messages.back().Done && messages.back().Cancelled);
        QVERIFY(messages.back().List.empty());
        // The person goes with the tree at the end of this case, so the global must not keep
        // pointing to it.
        RefPerson = nullptr;
    }

    void searchesSharingAMailboxAreToldApartByTheirNumbers() {
        TTestTree tree;
        TTestTree::Person("Karl", "Berg", "M");
        TTestTree::Person("Anna", "Berg", "F");
        TFilterMailbox mailbox;
        TFilterThread men(IsMale, nullptr, mailbox), women(IsFemale, nullptr, mailbox);
        men.Start();
        women.Start();
        men.Stop(); // asked to end: its end may or may not come cancelled
        // Waiting for the women is enough: the men's search had ended when its Stop() returned, so
        // both ends are in the mailbox.
        const TMessages messages = Finish(women, mailbox);
        std::map<std::uint64_t, const TFilterMailbox::TMessage*> ends;
        for (const auto& m : messages)
            if (m.Done)
                ends[m.Search] = &m;
        QCOMPARE(ends.size(), std::size_t{2});
        QCOMPARE(Texts(ends.at(women.SearchNumber)->List), QStringList{"Berg, Anna"});
        // Either outcome is right, but the list has to fit it: empty when cancelled, complete
        // otherwise.
        const auto* man = ends.at(men.SearchNumber);
        QCOMPARE(Texts(man->List), man->Cancelled ? QStringList{} : QStringList{"Berg, Karl"});
    }

    void withoutATreeTheListIsEmpty() {
        TFilterMailbox mailbox;
        TFilterThread thread(nullptr, nullptr, mailbox);
        thread.Start();
        const TMessages messages = Finish(thread, mailbox);
        // With no tree there is no progress to tell, just the end, and it does not count as
        // cancelled.
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].Done && !messages[0].Cancelled && messages[0].List.empty());
    }

    void sortIsCaseInsensitiveAndFollowsTheLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TPersonList list;
        for (const char* t :
             {"Zeh, Otto", "müller, Anna", "Muller, Karl", "Ärger, Ida", "Mueller, Hans", "abel, Max",
              "Becker, Eva", "Mz, Paul", "Éclair, Jean", "Ebert, Fritz", "MÜLLER, Berta"})
            list.push_back({t, nullptr});
        TPersonList untouched = list;
        // The flag is set before the sort begins, so the copy has to keep the order in which the
        // list was built.
        const std::atomic<bool> cancel{true};
        SortByCollation(untouched, &cancel); // a cancelled search gives its sort up
        QCOMPARE(Texts(untouched), Texts(list));
        SortByCollation(list);
        // Put back before the order checks, since a failing check leaves the function at once.
        QLocale::setDefault(saved);
        const QStringList sorted = Texts(list);
        // Byte order would put lower case and umlauts after Z.
        QCOMPARE(sorted.first(), QString("abel, Max"));
        QCOMPARE(sorted.last(), QString("Zeh, Otto"));
        QVERIFY(sorted.indexOf("Ärger, Ida") < sorted.indexOf("Becker, Eva"));
        QVERIFY(sorted.indexOf("Ebert, Fritz") < sorted.indexOf("Éclair, Jean"));
        QVERIFY(sorted.indexOf("Éclair, Jean") < sorted.indexOf("Mueller, Hans"));
        // The e is a letter of its own here: "mue" comes before "mul", whatever the umlaut does.
        QVERIFY(sorted.indexOf("Mueller, Hans") < sorted.indexOf("müller, Anna"));
        QVERIFY(sorted.indexOf("müller, Anna") <
                sorted.indexOf("MÜLLER, Berta")); // case ignored: Anna before Berta
        // By base letters the surnames are equal, so the given name decides first, B before K, and
        // the accent is not reached.
        QVERIFY(sorted.indexOf("MÜLLER, Berta") <
                sorted.indexOf("Muller, Karl")); // the umlaut is an accent of u
        QVERIFY(sorted.indexOf("Muller, Karl") < sorted.indexOf("Mz, Paul"));
    }
};

QTEST_GUILESS_MAIN(FilterThreadTest)
#include "FilterThreadTest.moc"
