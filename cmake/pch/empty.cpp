// The source of a precompiled header target: it compiles nothing of its own.
