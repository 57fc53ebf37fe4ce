#pragma once

#include <cstddef>
#include <string_view>

// Gives the memory pages of a file's text that the readers are done with
// back to the system while the rest is read. The records keep copies of
// what they need, and a large file's text would otherwise stay in memory
// beside the whole new tree until its last line.
//
// The text must be memory of the caller's that nothing reads again before
// the offset given: its pages there read as zeros afterwards.
class TTextPages {
public:
    explicit TTextPages(std::string_view Text) : Text(Text) {}

    // Every whole page before Offset goes, a megabyte at a time at least.
    void ForgetBefore(std::size_t Offset);

private:
    std::string_view Text;
    std::size_t Forgotten = 0; // the pages before this offset are gone
};
