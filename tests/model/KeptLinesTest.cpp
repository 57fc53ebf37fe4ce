/*
 * Checks that rewriting a store of kept GEDCOM lines drops or changes just the chosen blocks and
 * keeps the order of the rest. Each case starts from the same three blocks, and snapshots of the
 * store are compared with a list built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/KeptLines.h"

namespace {

// Owns copies of the texts, because a snapshot must outlive its store: the one of ThreeBlocks()
// below is taken from a temporary. The two members set to false and 0 are not compared.
struct TShown {
    TKeptPlace Place;
    std::string Key, Lines;
    bool operator==(const TShown&) const = default;
};

std::vector<TShown> Blocks(const TKeptLines& Kept) {
    std::vector<TShown> R;
    Kept.ForEach([&](const TKeptBlock& B) {
        R.push_back({B.Place, std::string(B.Key), std::string(B.Lines)});
    });
    return R;
}

TKeptLines ThreeBlocks() {
    TKeptLines Kept;
    Kept.Add({TKeptPlace::Record, false, 0, {}, "1 CHAN\n2 DATE 1 MAY 2004"});
    Kept.Add({TKeptPlace::FamilyChild, false, 0, "@F1@", "2 PEDI adopted"});
    Kept.Add({TKeptPlace::Record, false, 0, {}, "1 _UID A1"});
    return Kept;
}

// Rewrite leaves the blocks before the first one it drops or changes as
// they lie, and packs the rest anew: either way the blocks keep their order.
TEST(KeptLinesRewrite, KeepsDropsAndChangesBlocksInTheirOrder) {
    const std::vector<TShown> Three = Blocks(ThreeBlocks());
    struct TCase {
        const char* Name;
        int Dropped, Changed; // the index of the block, or -1
    } Cases[] = {{"nothing", -1, -1},
                 {"the first dropped", 0, -1},
                 {"the middle one dropped", 1, -1},
                 {"the last dropped", 2, -1},
                 {"the first changed", -1, 0},
                 {"the middle one changed", -1, 1},
                 {"the last changed", -1, 2},
                 {"one changed, a later one dropped", 2, 0}};
    for (const TCase& Case : Cases) {
        TKeptLines Kept = ThreeBlocks();
        // Lives outside the callback, since Rewrite still needs the text behind Block.Lines after
        // the callback has returned.
        std::string Own;
        int Index = 0;
        Kept.Rewrite([&](TKeptBlock& Block) {
            const int I = Index++;
            if (I == Case.Changed) {
                Own = "1 _NEW " + std::string(Block.Lines);
                Block.Lines = Own;
                Block.Key = "@F2@";
            }
            // False drops the block. In the last case block 0 grows by the seven characters of "1
            // _NEW ", block 1 stays and block 2 goes.
            return I != Case.Dropped;
        });
        std::vector<TShown> Expected;
        for (int I = 0; I < 3; ++I)
            if (I == Case.Changed)
                Expected.push_back({Three[I].Place, "@F2@", "1 _NEW " + Three[I].Lines});
            else if (I != Case.Dropped)
                Expected.push_back(Three[I]);
        EXPECT_EQ(Blocks(Kept), Expected) << Case.Name;
    }
}

} // namespace
