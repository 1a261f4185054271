// The region board's part of the view-state document "gui.xml" (drag axis, pane squeezes, the
// cursor's and the rulers' cells, panes and rulers states, bottom inset) and its three
// preferences (precision cursor, automatic blank marks, error colours).
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "generic/puzzle/VTAppUtils.h"
#include "product/gui/VTRgnGuiBoard.h"

using engine::Point;
using engine::RefPtr;

namespace {

constexpr const char* kValue = "value";
constexpr const char* kDragHorz = "dragHorz";
constexpr const char* kTopPaneUserScale = "topPaneUserScale";
constexpr const char* kLeftPaneUserScale = "leftPaneUserScale";
constexpr const char* kCursorRow = "cursorSnapPositionRow";
constexpr const char* kCursorCol = "cursorSnapPositionCol";
constexpr const char* kRulersRow = "rulersSnapPositionRow";
constexpr const char* kRulersCol = "rulersSnapPositionCol";
constexpr const char* kLegacyRulersRow = "rulersCrossRow";
constexpr const char* kLegacyRulersCol = "rulersCrossCol";
constexpr const char* kPanesFreeze = "panesFreeze";
constexpr const char* kRulersState = "rulersState";
constexpr const char* kBottomInset = "bottomInset";
constexpr const char* kGenericCursor = "Cursor";
// Taken when the document has no state or one outside 0 to 2; resetGuiData sets 0 instead.
constexpr int kDefaultRulersState = 1;

constexpr const char* kPrecisionCursorKey = "Settings-PrecisionCursor";
constexpr const char* kMarkBlankCellsKey = "Settings-MarkBlankCells";
constexpr const char* kShowErrorsKey = "Settings-ShowErrors";

// Appends without looking for an element of the same name, so a save needs a root that does not
// hold these names yet: valueOf takes the first match, and an older value would hide the new one.
template <class T>
void appendValue(pugi::xml_node& root, const char* name, T value) {
    root.append_child(name).append_attribute(kValue) = value;
}

// A missing element or attribute gives pugixml's null handle, which tests as false and whose
// as_int, as_float and as_bool return the default passed in. The loaders rely on this for absent
// names.
pugi::xml_attribute valueOf(const pugi::xml_node& root, const char* name) {
    return root.child(name).attribute(kValue);
}

// A squeeze bound outside (0, 1] would turn a pane inside out or blow it up; such a value is
// logged and replaced by 1.
float readUserScale(const pugi::xml_node& root, const char* name) {
    // A missing scale reads as 1 and passes without a warning. Text such as "abc" reads as 0 and
    // so fails the range check.
    const float scale = valueOf(root, name).as_float(1);
    // NaN compares false with both bounds, so the finite test has to catch it. For example, 0.6 is
    // kept, while 0 and 1.5 become 1.
    if (!std::isfinite(scale) || scale <= 0 || scale > 1) {
        engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: gui.xml %s %g is not a pane scale; 1 taken", name,
                    static_cast<double>(scale));
        return 1;
    }
    return scale;
}

}  // namespace

// Saving.

void VTRgnGuiBoard::saveGuiData(pugi::xml_node& root) {
    VTGenGuiBoard::saveGuiData(root);
    appendValue(root, kDragHorz, rulers_.getDragHorz());
    appendValue(root, kTopPaneUserScale, static_cast<double>(topPaneUserScale_));
    appendValue(root, kLeftPaneUserScale, static_cast<double>(leftPaneUserScale_));
    // With no cursor neither element is written, and readCursor then falls back on the "Cursor"
    // element or its defaults.
    if (VTGenModelPosition* cursor = getCursorPosition()) {
        appendValue(root, kCursorRow, cursor->getRow());
        appendValue(root, kCursorCol, cursor->getCol());
    }
    if (getRowRuler() && getColRuler()) {
        RefPtr<VTGenModelPosition> rulers(rulers_.getRulersCell());
        appendValue(root, kRulersRow, rulers->getRow());
        appendValue(root, kRulersCol, rulers->getCol());
    }
    appendValue(root, kPanesFreeze, getPanesFreeze());
    appendValue(root, kRulersState, rulersState());
    if (!rgnBoard()->getIsCleared()) {
        appendValue(root, kBottomInset, bottomInset_);
    }
}

// Loading. Cells are clamped to the grid and its clue lines: a hand-edited or foreign document
// must not send the cursor or the rulers far off the board.

int VTRgnGuiBoard::clampedRow(int row) const {
    // Clue lines have negative indices, so with 10 rows and 5 clue lines the limits are -5 and 9.
    return clampedLine(row, -cluesCount(), rowsCount() - 1, "row");
}

int VTRgnGuiBoard::clampedCol(int col) const {
    return clampedLine(col, -cluesCount(), colsCount() - 1, "column");
}

// Documents written before the rulers' snap position existed keep the crossing as
// "rulersCrossRow" / "rulersCrossCol".
VTGenModelPosition* VTRgnGuiBoard::readRulersCell(const pugi::xml_node& root) const {
    const int defaultRow = (rowsCount() - 1) / 2;
    const int defaultCol = (colsCount() - 1) / 2;
    // The row alone decides which pair of names is read, so a row and a column are not mixed from
    // the two formats. A column missing from the chosen pair becomes the middle one.
    const bool current = static_cast<bool>(valueOf(root, kRulersRow));
    const char* rowName = current ? kRulersRow : kLegacyRulersRow;
    const char* colName = current ? kRulersCol : kLegacyRulersCol;
    return VTGenModelPosition::create(clampedRow(valueOf(root, rowName).as_int(defaultRow)),
                                      clampedCol(valueOf(root, colName).as_int(defaultCol)));
}

// Hands rulers_ the cursor's cell with the offset of its centre from the centre of rulersCell. The
// offset comes from the argument, not from where the rulers stand, so they need not be placed yet.
void VTRgnGuiBoard::readCursor(const pugi::xml_node& root, const VTGenModelPosition* rulersCell) {
    const Point rulers = getCellCenterByPosition(rulersCell);
    if (valueOf(root, kCursorRow)) {
        RefPtr<VTGenModelPosition> cell(VTGenModelPosition::create(
            clampedRow(valueOf(root, kCursorRow).as_int()),
            clampedCol(valueOf(root, kCursorCol).as_int((colsCount() - 1) / 2))));
        rulers_.restoreCursor(cell.get(), getCellCenterByPosition(cell.get()) - rulers);
        return;
    }
    // With no such element the node is null and both attributes take their defaults. For a 10 by
    // 10 grid that is row 4, column 4; with 9 columns the column is 3.
    pugi::xml_node cursor = root.child(kGenericCursor);
    RefPtr<VTGenModelPosition> cell(VTGenModelPosition::create(
        clampedRow(cursor.attribute("row").as_int((rowsCount() - 1) / 2)),
        clampedCol(cursor.attribute("col").as_int(colsCount() / 2 - 1))));
    const Point centre = getCellCenterByPosition(cell.get());
    rulers_.restoreCursor(getCursorPositionAt(centre), centre - rulers);
}

void VTRgnGuiBoard::loadGuiData(const pugi::xml_node& root) {
    // Without both rulers these settings keep their present values and only the base class loads.
    if (getRowRuler() && getColRuler()) {
        rulers_.setDragHorz(valueOf(root, kDragHorz).as_bool(false));
        topPaneUserScale_ = readUserScale(root, kTopPaneUserScale);
        leftPaneUserScale_ = readUserScale(root, kLeftPaneUserScale);
        // One cell serves both calls below, so the cursor's offset is measured from the very cell
        // the rulers are then put on.
        RefPtr<VTGenModelPosition> rulers(readRulersCell(root));
        readCursor(root, rulers.get());
        rulers_.placeRulersAtCell(rulers.get());
        const int state = valueOf(root, kRulersState).as_int(kDefaultRulersState);
        if (state < 0 || state > 2) {
            engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                        "VTRgnGuiBoard: gui.xml rulers state %d is not 0, 1 or 2; %d taken", state,
                        kDefaultRulersState);
        }
        rulers_.restoreStates(state >= 0 && state <= 2 ? state : kDefaultRulersState,
                              valueOf(root, kPanesFreeze).as_bool(false));
    }
    VTGenGuiBoard::loadGuiData(root);
}

void VTRgnGuiBoard::resetGuiData() {
    if (getRowRuler() && getColRuler() && getBoardCursor()) {
        rulers_.resetToCell(
            VTGenModelPosition::create((rowsCount() - 1) / 2, (colsCount() - 1) / 2));
    }
    rulers_.setDragHorz(false);
    topPaneUserScale_ = 1;
    leftPaneUserScale_ = 1;
    VTGenGuiBoard::resetGuiData();
    // The host's bottom inset is a fact of its window, not of the puzzle's progress: it stays.
    selectedColorIndex_ = 1;
    rulers_.restoreStates(0, false);
}

// Preferences.

void VTRgnGuiBoard::updatePreferences() {
    // The last two preferences are compared with their fields, so a call that changes neither
    // skips the work on the lines here.
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    setPrecisionCursorMode(defaults.getBoolForKey(kPrecisionCursorKey, true));
    const bool markBlank = defaults.getBoolForKey(kMarkBlankCellsKey, true);
    if (markBlank != markBlankCells_) {
        markBlankCells_ = markBlank;
        // Switching the marks on deals at once with lines that are already full; switching them
        // off removes none here. The && keeps addDotsToFullLines from running on a switch-off.
        if (markBlank && addDotsToFullLines()) {
            restartTapCycle();
        }
    }
    const bool errors = defaults.getBoolForKey(kShowErrorsKey, false);
    if (errors != showErrors_) {
        // Set before the loops, so that whatever they call sees the new choice.
        showErrors_ = errors;
        for (int r = 0; r < rowsCount(); ++r) {
            updateCompletedRow(r);
        }
        for (int c = 0; c < colsCount(); ++c) {
            updateCompletedCol(c);
        }
    }
    VTGenGuiBoard::updatePreferences();
}
