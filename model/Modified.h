#pragma once

#include <functional>

// Marks the open family tree as changed; does nothing while no tree is open.
// Every model setter that really changes a value calls it, and so do record
// constructors and destructors.
void SetModified();

// Runs Change and gives the open tree's changed flag back as it was: making or
// freeing a record the user never filled in (a working copy, an editor's new
// record dropped again) is no change of the tree.
void KeepingModified(const std::function<void()>& Change);
