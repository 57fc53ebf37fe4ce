#pragma once

// The progress bar a long load moves. The shell's progress window implements
// it; the core only ever sees this interface.
class TProgressSink {
public:
    virtual ~TProgressSink() = default;
    virtual void Show() = 0;                // visible, in front, painted at once
    virtual void Position(int Percent) = 0; // 0 to 100, painted at once
    virtual void Hide() = 0;
};

// The progress window while the program runs, nothing before the shell sets
// it (the core then shows no progress). Non-owning.
inline TProgressSink* ProgressSink = nullptr;
