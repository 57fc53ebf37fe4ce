#pragma once

#include <memory>
#include <string>

#include "model/Family.h"
#include "model/Individual.h"
#include "model/Modified.h"
#include "model/Records.h"

// The family tree: every record of one file. The tree owns the records of its
// six lists and frees those still listed when it is released; events and
// citations belong to the record whose list holds them.
class TFamTree {
public:
    TFamTree() = default;
    ~TFamTree();
    TFamTree(const TFamTree&) = delete;
    TFamTree& operator=(const TFamTree&) = delete;

    TSubmitters SUBMitters;
    TIndividuals INDIviduals;
    TFamilies FAMilies;
    TSources SOURces;
    TNotes NOTEs;
    TMultimedias Multimedias;
    TSubmitter* FileSubmitter = nullptr; // the submitter the header names, once resolved
    std::string SubmitterID;
    bool Modified = false;
};

// The one open family tree, or nothing. Owning: replace it only through
// SetFamTree, which releases the old tree before the new one becomes current.
extern TFamTree* FamTree;
void SetFamTree(std::unique_ptr<TFamTree> NewTree);
