#include "model/FamTree.h"

#include <algorithm>

#include "model/TreeNotice.h"

TFamTree* FamTree = nullptr;

bool TKeptFileLines::IsForeign(std::string_view Id) const {
    return std::binary_search(ForeignIds.begin(), ForeignIds.end(), Id, std::less<>());
}

void SetModified() {
    if (FamTree && !FamTree->Modified)
        FamTree->Modified = true;
}

void SetFamTree(std::unique_ptr<TFamTree> NewTree) {
    delete FamTree;
    FamTree = NewTree.release();
}

namespace {
template <class List> void FreeAll(List& Records) {
    for (auto* record : Records)
        delete record;
    Records.Clear();
}
} // namespace

TFamTree::~TFamTree() {
    if (FamTree == this)
        NotifyTreeGoing(); // while every record is still whole
    // While the tree is dismantled no tree is open, so the records' destructors
    // neither leave lists that are going away nor mark any tree modified.
    TFamTree* open = FamTree;
    FamTree = nullptr;
    FreeAll(INDIviduals);
    FreeAll(FAMilies);
    FreeAll(NOTEs);
    FreeAll(Multimedias);
    FreeAll(SOURces);
    FreeAll(SUBMitters);
    FamTree = open == this ? nullptr : open;
}
