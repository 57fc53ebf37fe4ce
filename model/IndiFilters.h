#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Lists.h"

// The person filters of the person dialog and the walk over the tree that
// applies them. Plain C++ on the model: the filter thread runs it, tests and
// benchmarks call it directly.

// A person predicate; a null filter lets every person pass. Cancel, when given
// and set, lets a long test give up early: its answer is then dropped anyway.
using TIndiFilter = bool (*)(const TIndividual& Person, const std::atomic<bool>* Cancel);

// Read by the filters while a search runs; written only in the user-interface
// thread and only while no search runs.
// The person whose parent is being chosen (IsPlausibleParent).
extern const TIndividual* RefPerson;
// The texts of the dialog's two search fields (MatchesSearch).
extern std::string SearchLastName;
extern std::string SearchFirstName;

// Where last-name search words may also match, besides the person's surname.
namespace SearchOption {
inline constexpr std::uint8_t PartnerSurnames = 1;
inline constexpr std::uint8_t ChildSurnames = 2;
inline constexpr std::uint8_t Titles = 4; // the values of the title attributes
} // namespace SearchOption
inline constexpr std::uint8_t SearchOptions =
    SearchOption::PartnerSurnames | SearchOption::ChildSurnames | SearchOption::Titles;

bool IsMale(const TIndividual& Person, const std::atomic<bool>* Cancel = nullptr);
bool IsFemale(const TIndividual& Person, const std::atomic<bool>* Cancel = nullptr);
// Old enough to be a parent of RefPerson, alive at its birth, and not one of
// its descendants (so nobody becomes a parent of his own ancestor).
bool IsPlausibleParent(const TIndividual& Person, const std::atomic<bool>* Cancel = nullptr);
bool IsPlausibleFather(const TIndividual& Person, const std::atomic<bool>* Cancel = nullptr);
bool IsPlausibleMother(const TIndividual& Person, const std::atomic<bool>* Cancel = nullptr);
// Every word of SearchLastName matches a word of the surname (or, by
// SearchOptions, of a partner's or child's surname or a title), and every word
// of SearchFirstName a word of the given names; the order does not matter.
bool MatchesSearch(const TIndividual& Person, const std::atomic<bool>* Cancel = nullptr);

// Words of a name or a search text: views into the text they were taken from,
// which must outlive them.
using TWords = std::vector<std::string_view>;
// Appends the words of S to Words. Words are separated by blanks, double
// quotes, brackets, hyphens and underscores.
void SplitWords(std::string_view S, TWords& Words);
// Equal when only the letters a to z are taken without regard to case; a
// search word ending in '*' or '.' matches every name word it begins.
bool WordMatches(std::string_view NameWord, std::string_view SearchWord);
// Deletes each search word that some name word matches.
void RemoveMatchedWords(const TWords& NameWords, TWords& SearchWords);

// One line of the dialog's list: the display text and its person.
struct TPersonEntry {
    std::string Text;
    TIndividual* Person = nullptr;
};
using TPersonList = std::vector<TPersonEntry>;

// How often the walk reports its progress, in persons.
inline constexpr int ProgressStep = 500;
// Index * 100 / Count, rounded to the nearest integer, halves to the even one.
int ProgressPercent(int Index, int Count);

// The persons that pass both filters (Filter2 asked only for those that pass
// Filter1), in the order of the list, each with its name and dates. Stops after
// the person in hand once Cancelled is set. Progress gets the percentage done
// after every ProgressStep persons while not cancelled.
TPersonList FilterPersons(const TIndividuals& Persons, TIndiFilter Filter1, TIndiFilter Filter2,
                          const std::atomic<bool>& Cancelled,
                          const std::function<void(int Percent)>& Progress);
