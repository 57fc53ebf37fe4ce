/*
 * Picks the persons a dialog lists. FilterPersons walks the person list, asks up to two predicates
 * about each one and collects a display line for those that pass. The parent predicates compare
 * estimated birth years with that of RefPerson and then look at the ancestry. The name search cuts
 * the search texts into words and strikes out those that a name matches, so a person passes once
 * no word is left.
 */
#include "model/IndiFilters.h"

#include <algorithm>
#include <cstdint>

#include "model/FamTree.h"
#include "model/TextTools.h"
#include "model/TreeNotice.h"

const TIndividual* RefPerson = nullptr;
std::string SearchLastName;
std::string SearchFirstName;

namespace {
// The reference person of the parent filters is forgotten when it goes.
const TTreeWatch RefPersonWatch({
    .RecordGoing =
        [](const TRecord& Record) {
            // Without this, a filter run after the deletion would read the events of a freed
            // person.
            if (&Record == RefPerson)
                RefPerson = nullptr;
        },
    .TreeGoing = [] { RefPerson = nullptr; },
});

constexpr int YoungestParent = 15; // a parent is at least this many years older than the child
constexpr int OldestParent = 70;   // and at most this many, when no death or burial year is known
constexpr TEventKind Title = 36;   // TITL, the attribute whose values the last-name search reads

// The underscore is here because it marks the call name: '_Friedrich_' has to be found as
// 'Friedrich'. '*' and '.' are not, since WordMatches needs them at the end of a search word.
bool IsSeparator(char C) {
    return C == ' ' || C == '"' || C == '(' || C == ')' || C == '-' || C == '_';
}

// Removes the search words that a word of any of the names matches. Names
// holds no allocation between calls: the filter runs once per person.
template <class ForEachName> void RemoveMatchedBy(TWords& SearchWords, ForEachName EachName) {
    thread_local TWords names;
    names.clear();
    EachName([](std::string_view Name) { SplitWords(Name, names); });
    RemoveMatchedWords(names, SearchWords);
}

// The sources share one list of open words, so 'Meyer Schulz' finds a person named Meyer whose
// partner is named Schulz. A further source is read only while words remain. A search text of
// separators alone gives no words and lets everybody pass.
bool LastNameMatches(const TIndividual& Person) {
    thread_local TWords search;
    search.clear();
    SplitWords(SearchLastName, search);
    RemoveMatchedBy(search, [&](auto Add) { Add(Person.Surname); });
    if (!search.empty() && (SearchOptions & SearchOption::PartnerSurnames))
        RemoveMatchedBy(search, [&](auto Add) {
            for (int i = 0; i < Person.FAMS.Count(); ++i)
                if (const TIndividual* partner = Person.GetPartner(i))
                    Add(partner->Surname);
        });
    if (!search.empty() && (SearchOptions & SearchOption::ChildSurnames))
        RemoveMatchedBy(search, [&](auto Add) {
            for (const TFamily* f : Person.FAMS)
                if (f)
                    for (int k = 0; k < f->Children.count(); ++k)
                        if (const TIndividual* child = f->Children.GetIndi(k))
                            Add(child->Surname);
        });
    if (!search.empty() && (SearchOptions & SearchOption::Titles))
        RemoveMatchedBy(search, [&](auto Add) {
            for (const TEvent* e : Person.Events)
                if (e->EventKind == Title)
                    Add(e->Description);
        });
    return search.empty();
}

bool FirstNameMatches(const TIndividual& Person) {
    thread_local TWords search;
    search.clear();
    SplitWords(SearchFirstName, search);
    RemoveMatchedBy(search, [&](auto Add) { Add(Person.GivenNames); });
    return search.empty();
}
} // namespace

void SplitWords(std::string_view S, TWords& Words) {
    std::size_t i = 0;
    while (i < S.size()) {
        while (i < S.size() && IsSeparator(S[i]))
            ++i;
        std::size_t start = i;
        while (i < S.size() && !IsSeparator(S[i]))
            ++i;
        if (i > start)
            Words.push_back(S.substr(start, i - start));
    }
}

// A trailing '*' or '.' is one byte, so the rest of the search word ends on a
// character boundary and a byte prefix is a character prefix.
bool WordMatches(std::string_view NameWord, std::string_view SearchWord) {
    if (SearchWord.empty())
        return false;
    // 'Mei*' is cut to 'Mei' and matches 'Meier'. A lone '*' is cut to nothing and matches any
    // name word, but not a person who has none.
    if (SearchWord.back() == '*' || SearchWord.back() == '.') {
        SearchWord.remove_suffix(1);
        return NameWord.size() >= SearchWord.size() &&
               SameIgnoringAZCase(NameWord.substr(0, SearchWord.size()), SearchWord);
    }
    return SameIgnoringAZCase(NameWord, SearchWord);
}

void RemoveMatchedWords(const TWords& NameWords, TWords& SearchWords) {
    // Backwards, because erasing shifts only the words behind i, which have been tested already.
    for (std::size_t i = SearchWords.size(); i-- > 0;)
        if (std::any_of(NameWords.begin(), NameWords.end(),
                        [&](std::string_view name) { return WordMatches(name, SearchWords[i]); }))
            SearchWords.erase(SearchWords.begin() + static_cast<std::ptrdiff_t>(i));
}

bool IsMale(const TIndividual& Person, const std::atomic<bool>*) {
    return Person.Sex == Sex::Male;
}

bool IsFemale(const TIndividual& Person, const std::atomic<bool>*) {
    return Person.Sex == Sex::Female;
}

bool IsPlausibleParent(const TIndividual& Person, const std::atomic<bool>* Cancel) {
    if (&Person == RefPerson)
        return false;
    const int childYear = RefPerson ? RefPerson->EstimateBirthYear(Cancel) : 0;
    const int candYear = Person.EstimateBirthYear(Cancel);
    int limit = Person.Events.FirstYear(EventKind::Death);
    if (!limit)
        limit = Person.Events.FirstYear(EventKind::Burial);
    if (!limit && candYear)
        limit = candYear + OldestParent;
    // For a child born in 1900, a candidate born in 1890 fails, as 1890 >= 1885. One born in 1880
    // with no death year has the limit 1950 and passes; with a death in 1895 he fails, as 1900 >
    // 1895. An unknown year is 0 and skips this test.
    if (candYear && childYear && (candYear >= childYear - YoungestParent || childYear > limit))
        return false;
    // A cancelled ancestor search answers false, so the person passes here; after a cancel the
    // list has to be dropped.
    return !Person.HasAncestor(RefPerson, Cancel);
}

bool IsPlausibleFather(const TIndividual& Person, const std::atomic<bool>* Cancel) {
    return IsMale(Person) && IsPlausibleParent(Person, Cancel);
}

bool IsPlausibleMother(const TIndividual& Person, const std::atomic<bool>* Cancel) {
    return IsFemale(Person) && IsPlausibleParent(Person, Cancel);
}

bool MatchesSearch(const TIndividual& Person, const std::atomic<bool>*) {
    return (SearchLastName.empty() || LastNameMatches(Person)) &&
           (SearchFirstName.empty() || FirstNameMatches(Person));
}

int ProgressPercent(int Index, int Count) {
    if (Count <= 0)
        return 0;
    const std::int64_t scaled = static_cast<std::int64_t>(Index) * 100;
    std::int64_t q = scaled / Count;
    const std::int64_t twiceRest = 2 * (scaled % Count);
    // 1 of 8 is 12.5: the doubled rest equals Count and q is even, so 12 stays. 3 of 8 is 37.5,
    // and the odd 37 goes up to 38.
    if (twiceRest > Count || (twiceRest == Count && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

TPersonList FilterPersons(const TIndividuals& Persons, TIndiFilter Filter1, TIndiFilter Filter2,
                          const std::atomic<bool>& Cancelled,
                          const std::function<void(int Percent)>& Progress) {
    TPersonList list;
    for (int i = 0; i < Persons.Count() && !Cancelled.load(std::memory_order_relaxed);) {
        TIndividual* person = Persons.GetItem(i);
        if ((!Filter1 || Filter1(*person, &Cancelled)) && (!Filter2 || Filter2(*person, &Cancelled)))
            list.push_back({person->GetNameWithDates(), person});
        // Counted before the report, so the percentage includes the person just tested. With 1200
        // persons the reports are 42 and 83, and none follows for the last 200.
        ++i;
        if (i % ProgressStep == 0 && !Cancelled.load(std::memory_order_relaxed) && Progress)
            Progress(ProgressPercent(i, Persons.Count()));
    }
    return list;
}
