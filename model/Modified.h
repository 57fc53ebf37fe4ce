#pragma once

// Marks the open family tree as changed; does nothing while no tree is open.
// Every model setter that really changes a value calls it, and so do record
// constructors and destructors.
void SetModified();
