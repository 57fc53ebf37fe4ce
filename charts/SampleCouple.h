#pragma once

class TFamily;
class TIndiRep;
class TIndividual;

// The sample couple of the chart layout: a man, a woman and a family with
// fixed German sample words, on which the row height of every tree chart is
// measured and which the layout editor shows. They belong to no family tree:
// they are in no tree's lists and never reach a file.
struct TSampleCouple {
    TIndividual* PreviewMale;
    TIndividual* PreviewFemale;
    TFamily* PreviewFamily;
    TIndiRep* PreviewMaleRep;
    TIndiRep* PreviewFemaleRep;
};

// Built on first use (the program does it at start) and kept until the program ends.
const TSampleCouple& SampleCouple();
