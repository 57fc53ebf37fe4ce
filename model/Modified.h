#pragma once

// Marks the open family tree as changed; does nothing while no tree is open.
// Every model setter that really changes a value calls it; a record joins or
// leaves a tree's list through the tree, which marks it (TFamTree).
void SetModified();
