// The translation unit that compiles a kind's precompiled headers for the targets reusing them.
