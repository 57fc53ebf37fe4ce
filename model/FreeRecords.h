#pragma once

class TEvent;
class TEvents;
class TFamily;
class TIndividual;
class TMultimedia;
class TNote;
class TRecord;

// The one way records leave the open tree. Each function first tells every
// TTreeWatch that the record is going (a person's or family's events after
// it), then takes it out of every list of the tree that may hold it, then
// frees it. Records are never deleted otherwise; the tree's own release
// tells the watches once, for all its records.
//
// The links of a freed person, family or event to notes and multimedia
// objects go with it, so their use counts (RefCount) fall by one per link;
// a note or medium left unused stays in the tree.

// Freeing a record of the tree marks it modified; freeing one that never
// joined it (an editor's new record the user dropped) leaves it as it was.

// A record that no other record lists: a note or medium without links, a
// source, a submitter, an event in no list. It leaves the tree's own list.
void FreeRecord(TRecord* Record);
// An event of Owner's list.
void FreeEvent(TEvents& Owner, TEvent* Event);
// A family: every person of the tree forgets it, also where a file gave the
// link on one side only; its events go with it.
void FreeFamily(TFamily* Family);
// A person: it leaves the families it is a spouse in (a family left with
// neither spouse is freed) and the child lists of every family, and every
// family forgets it, also where a file gave a link on the family's side only;
// its events go with it; its notes and multimedia objects stay in the tree.
void FreeIndividual(TIndividual* Person);
// A note or medium whatever its use count: every record of the tree lets it
// go first (persons, families, their events, sources, citations, media and
// submitters). A window that holds an event outside the tree drops its link
// when told that the record goes.
void FreeNote(TNote* Note);
void FreeMultimedia(TMultimedia* Medium);
