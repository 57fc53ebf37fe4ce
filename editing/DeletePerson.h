#pragma once

class TIndividual;

// Takes a person out of the open tree and frees it: the person leaves the
// families it is a spouse in (a family left with neither spouse is freed) and
// the child lists of its parents' families; its events are freed; its notes
// and multimedia objects stay in the tree, their use counts unchanged. No
// person or family keeps a link to a freed person or family, even where a file
// gave a link on one side only. The windows that show the person or its
// families must be closed first.
void DeleteIndividual(TIndividual* Person);
