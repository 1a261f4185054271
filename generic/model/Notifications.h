// The names of every notification the system posts or observes, defined once.
#pragma once

// Posted by the board model with a VTGenModelUpdateNotification as object.
inline constexpr const char* NOTIFY_CELL_CHANGED = "modelboard_cellChanged";
inline constexpr const char* NOTIFY_SELECTED_CHANGED = "modelboard_selectedChanged";
inline constexpr const char* NOTIFY_CLEARED = "modelboard_cleared";
inline constexpr const char* NOTIFY_SOLVED = "modelboard_solved";
inline constexpr const char* NOTIFY_GROUP_START = "modelboard_groupStart";
inline constexpr const char* NOTIFY_GROUP_END = "modelboard_groupEnd";
inline constexpr const char* NOTIFY_UNDO_START = "modelboard_undoStart";
inline constexpr const char* NOTIFY_UNDO_END = "modelboard_undoEnd";
inline constexpr const char* NOTIFY_REDO_START = "modelboard_redoStart";
inline constexpr const char* NOTIFY_REDO_END = "modelboard_redoEnd";
inline constexpr const char* NOTIFY_HINT_CHANGED = "modelboard_hintChanged";

// The loaded puzzle's clock.
inline constexpr const char* NOTIFY_PAUSE_CHANGED = "puzzle_pauseChanged";

// The puzzle's files (ProgressFiles): a run of failed writes begins and ends, and a file fails
// to be written (posted once per file in a run, with its path as a StringObject).
inline constexpr const char* NOTIFY_PROGRESS_NOT_SAVED = "progress_notSaved";
inline constexpr const char* NOTIFY_PROGRESS_SAVED_AGAIN = "progress_savedAgain";
inline constexpr const char* NOTIFY_PROGRESS_WRITE_FAILED = "progress_writeFailed";

// The application and the host bridge.
inline constexpr const char* NOTIFY_SYSTEM_APP_CLOSING = "systemAppClosing";
inline constexpr const char* NOTIFY_SYSTEM_PUZZLE_CLOSING = "systemPuzzleClosing";
inline constexpr const char* NOTIFY_SYSTEM_PUZZLE_RELOADING = "systemPuzzleReloading";
inline constexpr const char* NOTIFY_SYSTEM_PUZZLE_LOADED = "systemPuzzleLoaded";

// Host commands relayed by the host bridge, and those the board view also observes.
inline constexpr const char* NOTIFY_ACTION_UNDO = "undo";
inline constexpr const char* NOTIFY_ACTION_REDO = "redo";
inline constexpr const char* NOTIFY_ACTION_RESTART = "restart";
inline constexpr const char* NOTIFY_ACTION_CHECK_PUZZLE = "checkPuzzle";
inline constexpr const char* NOTIFY_ACTION_FIX_PUZZLE = "fixPuzzle";
inline constexpr const char* NOTIFY_ACTION_SHOW_ASSISTANT = "showAssistant";
inline constexpr const char* NOTIFY_ACTIONS_SHOWED = "actionsShowed";
inline constexpr const char* NOTIFY_ACTION_PREFERENCES_CHANGED = "preferencesChanged";
inline constexpr const char* NOTIFY_ACTION_SHOW_SOLUTION = "showSolution";
inline constexpr const char* NOTIFY_ACTION_PANES_STATE_CHANGE = "panesStateChange";
inline constexpr const char* NOTIFY_ACTION_RULERS_STATE_CHANGE = "rulersStateChange";
inline constexpr const char* NOTIFY_ASSISTANT_DISPLAYED_OR_HIDED =
    "assistant hint displayed or hided";

// The data types of the history entries that open and close a group.
inline constexpr const char* HISTORY_GROUP_START = "group_start";
inline constexpr const char* HISTORY_GROUP_END = "group_end";
