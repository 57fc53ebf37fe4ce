#pragma once

// What the notes and media windows need of the event editor, which sits above
// them: after they changed a note or a medium, its lists show the event's
// again. They reach it only through this interface, which the event editor
// implements (TEditEventForm).
class TEventEditorInterface {
public:
    virtual ~TEventEditorInterface() = default;
    virtual void FillNotes() = 0;
    virtual void FillMedia() = 0;
};

// The event editor while one is open, else nothing.
inline TEventEditorInterface* EventEditor = nullptr;
