// Linked into the window tests of the ThreadSanitizer build only.
//
// QProcess starts its helper programs (xdg-mime, update-mime-database, gio)
// with clone(CLONE_VM | CLONE_VFORK): the child runs in the parent's memory
// until it execs. The sanitizer's clone interceptor handles every clone as a
// fork and, in the child, marks its own state "after a multi-threaded fork":
// in shared memory that is the parent's state. The parent then dies at its
// next new thread, or, with die_after_fork=0, goes on with the checks of its
// main thread switched off for good, which would hide every later race in our
// own code. So that option is not used.
//
// Here such a clone becomes a plain fork, which the sanitizer models
// correctly: the child gets copies and execs at once, the parent stays fully
// checked. QProcess itself falls back to a plain fork on systems without
// vfork-like clone, so its child code is made for this.
#include <cstdarg>
#include <sched.h>
#include <sys/types.h>

extern "C" int __interceptor_clone(int (*Fn)(void*), void* Stack, int Flags, void* Arg, pid_t* ParentTid,
                                   void* Tls, pid_t* ChildTid);

extern "C" int clone(int (*Fn)(void*), void* Stack, int Flags, void* Arg, ...) {
    va_list more;
    va_start(more, Arg);
    pid_t* parentTid = va_arg(more, pid_t*);
    void* tls = va_arg(more, void*);
    pid_t* childTid = va_arg(more, pid_t*);
    va_end(more);
    constexpr int SharedUntilExec = CLONE_VM | CLONE_VFORK;
    if ((Flags & SharedUntilExec) == SharedUntilExec)
        Flags &= ~SharedUntilExec;
    return __interceptor_clone(Fn, Stack, Flags, Arg, parentTid, tls, childTid);
}
