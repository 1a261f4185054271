/*
 * Shows the main puzzle's board as a layer that can be zoomed and panned, passes touches to
 * gesture hooks and stores the view between sessions. init takes the measures and hides the layer;
 * a scheduled initializeGui then loads the stored view, shows the layer and posts that the puzzle
 * is loaded. zoom clamps the scale and hands over to pan, which limits the position. The solved
 * state, read from the model board, switches both to the congratulations layout. The window size
 * is a parameter of this arithmetic, so a view can be worked out for another window.
 */
#include "generic/gui/VTGenGuiBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FormatString.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefaults.h"
#include "engine/scene/MoveAnimation.h"
#include "engine/scene/ScaleAnimation.h"
#include "engine/stage/Stage.h"
#include "generic/gui/PanLimits.h"
#include "generic/gui/VTGenGuiCongratulations.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/model/Notifications.h"
#include "generic/model/ProgressFiles.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "generic/puzzle/HostCallbacks.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTDirector.h"
#include "generic/puzzle/VTGenPuzzle.h"

using engine::NotificationCenter;
using engine::ObjectArray;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr float kReferenceWidthPhone = 320;
constexpr float kReferenceWidthTabletLandscape = 1024;
constexpr float kReferenceWidthTabletPortrait = 768;
constexpr float kSolvedAnimationSeconds = 0.5f;
constexpr float kAnimationSeconds = 0.2f;
constexpr float kZoomedOutTolerance = 0.001f;
constexpr float kSolvedMaxZoomShare = 0.5f;
constexpr const char* kCursorTipShownKey = "CursorTipWasShown";
constexpr const char* kShowTimeKey = "Settings-ShowTime";
// The window the view state was written in, so that another window can fit it.
constexpr const char* kWindowElement = "Window";

// A stored number that is not finite takes the default instead of reaching the node.
float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

// Observers are removed before the members are released, so that no notification reaches a board
// whose model is already gone.
VTGenGuiBoard::~VTGenGuiBoard() {
    removeAllObservers();
    modelBoard_.reset();
    cursor_.reset();
    removeAllObservers();
}

bool VTGenGuiBoard::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    if (!puzzle || !puzzle->getBoard()) {
        return false;
    }
    boardMargin_ = 20;
    maxZoomFactorPhone_ = 2.4f;
    maxZoomFactorTablet_ = 3;
    minCellSizePhone_ = 17;
    minCellSizeTablet_ = 23;
    bottomInset_ = 0;
    registerObservers();
    modelBoard_.reset(puzzle->getBoard());
    const float cell = static_cast<float>(getCellSize());
    const Size board = getBoardSize();
    // Bounds for the cursor's centre, half a cell inside each edge: with cell 40 and a board 360
    // wide, x runs from 20 to 20 + 320 = 340.
    cursorBounds_ = Rect(cell / 2, cell / 2, board.width - cell, board.height - cell);
    cellsOrigin_ = Point(0, static_cast<float>(modelBoard_->getRowsCount()) * cell);
    boardOffset_ = Point::zero();
    cursorTipPending_ = !engine::UserDefaults::shared().getBoolForKey(kCursorTipShownKey, false);
    setTouchEnabled(false);
    setTouchMode(engine::TouchMode::OneByOne);
    isGestureInProgress_ = false;
    trackedTouches_.reset(ObjectArray::create());
    setAnchorPoint(Point::zero());
    // The first layout is left to the scheduler because the congratulations need the parent, which
    // the board has only once it is added to a scene.
    scheduleOnce(&VTGenGuiBoard::scheduleInitializeGui, 0);
    setVisible(false);
    return true;
}

void VTGenGuiBoard::registerObservers() {
    auto& center = NotificationCenter::shared();
    center.addObserver(this, &VTGenGuiBoard::onClosing, NOTIFY_SYSTEM_APP_CLOSING);
    center.addObserver(this, &VTGenGuiBoard::onClosing, NOTIFY_SYSTEM_PUZZLE_CLOSING);
    center.addObserver(this, &VTGenGuiBoard::onPreferencesChanged,
                       NOTIFY_ACTION_PREFERENCES_CHANGED);
    center.addObserver(this, &VTGenGuiBoard::onPuzzleReloading, NOTIFY_SYSTEM_PUZZLE_RELOADING);
    for (const char* name : {NOTIFY_CELL_CHANGED, NOTIFY_HINT_CHANGED, NOTIFY_CLEARED}) {
        center.addObserver(this, &VTGenGuiBoard::onPuzzleChanged, name);
    }
}

void VTGenGuiBoard::removeAllObservers() {
    NotificationCenter::shared().removeAllObservers(this);
}

bool VTGenGuiBoard::isPuzzleSolved() const {
    return modelBoard_ && modelBoard_->getIsSolved();
}

Size VTGenGuiBoard::getWinSize() const {
    return engine::Stage::getInstance().getWinSize();
}

Rect VTGenGuiBoard::getBoardFrame() const {
    const Size board = getBoardSize();
    return Rect(getPositionX(), getPositionY(), std::trunc(board.width) * getScaleX() - 1,
                std::trunc(board.height) * getScaleY() - 1);
}

Size VTGenGuiBoard::getBoardSize() const {
    const float cell = static_cast<float>(getCellSize());
    return Size(static_cast<float>(modelBoard_->getColsCount()) * cell,
                static_cast<float>(modelBoard_->getRowsCount()) * cell);
}

float VTGenGuiBoard::getZoomFactorForWinSize(const Size& win) const {
    float reference = kReferenceWidthPhone;
    if (VTAppUtils::isDeviceTablet()) {
        reference =
            win.width > win.height ? kReferenceWidthTabletLandscape : kReferenceWidthTabletPortrait;
    }
    return win.width / reference;
}

// The largest scale at which the whole board fits with the margin on both sides. A 400 by 400
// board in a 320 by 480 window takes min(280 / 400, 440 / 400) = 0.7.
float VTGenGuiBoard::getInitialZoomForWinSize(const Size& win) const {
    const Size board = getBoardSize();
    return std::min((win.width - 2 * boardMargin_) / board.width,
                    (win.height - 2 * boardMargin_) / board.height);
}

float VTGenGuiBoard::getMaxZoomForWinSize(const Size& win) const {
    const float factor = VTAppUtils::isDeviceTablet() ? maxZoomFactorTablet_ : maxZoomFactorPhone_;
    return factor * getZoomFactorForWinSize(win);
}

// The lower limit depends on the state: a solved board has to fit the congratulations bounds,
// while one in play may shrink until its cells reach the minimum size. Solving the puzzle
// therefore changes the range that zoom clamps to.
float VTGenGuiBoard::getMinZoomForWinSize(const Size& win) const {
    const Size board = getBoardSize();
    if (isPuzzleSolved()) {
        const Rect bounds = getBoardCongratulationsBoundsForWinSize(win);
        return std::min(
            kSolvedMaxZoomShare * getMaxZoomForWinSize(win),
            std::min(bounds.size.width / board.width, bounds.size.height / board.height));
    }
    const float minCell = VTAppUtils::isDeviceTablet() ? minCellSizeTablet_ : minCellSizePhone_;
    // With cells of 40, a phone window 320 wide gives 1 * 17 / 40 = 0.425; a board whose fit is
    // 0.3 may still go down to 0.3.
    return std::min(getInitialZoomForWinSize(win),
                    getZoomFactorForWinSize(win) * minCell / static_cast<float>(getCellSize()));
}

float VTGenGuiBoard::zoom(float scale, const Point& point) {
    return zoom(scale, point, nullptr, getWinSize());
}

float VTGenGuiBoard::zoom(float scale, const Point& point, ObjectArray* actions) {
    return zoom(scale, point, actions, getWinSize());
}

// Clamps the requested scale and keeps the given board point where it is on screen, as far as
// pan's limits allow. With actions, the changes are only appended as animations and the node stays
// as it is; without, they take effect at once. Returns the scale actually taken.
float VTGenGuiBoard::zoom(float requested, const Point& point, ObjectArray* actions,
                          const Size& win) {
    const float current = getScale();
    const float minZoom = getMinZoomForWinSize(win);
    const float maxZoom = getMaxZoomForWinSize(win);
    const bool solved = isPuzzleSolved();
    const float lower = solved ? minZoom : getInitialZoomForWinSize(win);
    // A board that sat at its fit keeps fitting when the window changes.
    const float wanted = requested == current && isAtLowerZoomBound_ ? lower : requested;
    const float target = std::min(maxZoom, std::max(minZoom, wanted));
    if (actions) {
        actions->addObject(engine::ScaleAnimation::create(
            solved ? kSolvedAnimationSeconds : kAnimationSeconds, target));
    } else {
        setScale(target);
    }
    // A board point p is drawn at position + p * scale, so the position gives way by p * (target -
    // current). Going from 1 to 1.5 around x = 100 with the board at 10 moves it to -40, and the
    // point stays at 110.
    const Point moved = getPosition() - point * (target - current);
    // The target is passed on because getScale still gives the old scale while the change is only
    // queued in actions.
    pan(moved, actions, target, win);
    // Also set when the fit lies outside the allowed range, where no target can equal it; a later
    // call with an unchanged scale then asks for the fit again and is clamped to the nearest
    // limit.
    isAtLowerZoomBound_ = target == lower || lower > maxZoom || lower < minZoom;
    return target;
}

void VTGenGuiBoard::pan(const Point& position, ObjectArray* actions) {
    pan(position, actions, getScale(), getWinSize());
}

void VTGenGuiBoard::pan(const Point& position, ObjectArray* actions, float scale) {
    pan(position, actions, scale, getWinSize());
}

// A solved board ignores the requested position and goes to its fixed place. The scale is a
// parameter so that the limits can be worked out for a scale the node has not reached yet.
void VTGenGuiBoard::pan(const Point& position, ObjectArray* actions, float scale, const Size& win) {
    const Size scaled = getBoardSize() * scale;
    moveBoard(isPuzzleSolved()
                  ? solvedPanPosition(scaled, getBoardCongratulationsBoundsForWinSize(win))
                  : limitPanPosition(position, scaled, Rect(Point::zero(), win), boardMargin_),
              actions);
}

void VTGenGuiBoard::moveBoard(const Point& target, ObjectArray* actions) {
    if (actions) {
        actions->addObject(engine::MoveAnimation::create(
            isPuzzleSolved() ? kSolvedAnimationSeconds : kAnimationSeconds, target));
    } else {
        setPosition(target);
    }
}

// A zero delta moves nothing but still updates the cursor's visibility and the model's selected
// cell; loading and resetting use it that way after placing the cursor themselves.
void VTGenGuiBoard::refreshCursorLocation(const Point& delta) {
    if (!cursor_) {
        return;
    }
    cursor_->setVisible(!isPuzzleSolved());
    if (delta != Point::zero()) {
        cursor_->setPosition(
            VTGenGuiUtils::boundPoint(cursor_->getPosition() + delta, cursorBounds_));
    }
    modelBoard_->setSelectedCell(getCellPositionAt(cursor_->getPosition()));
}

// Rows count from the top while y grows upwards, hence the flip: with 9 rows of 40, y = 50 gives
// floor(1.25) = 1 and row 9 - 1 - 1 = 7. Floor puts a point just left of the board in column -1,
// where a plain cast would give 0 and make it look like a point on the board.
VTGenModelPosition* VTGenGuiBoard::getCellPositionAt(const Point& point) const {
    const Point q = point - boardOffset_;
    const float cell = static_cast<float>(getCellSize());
    const int row = modelBoard_->getRowsCount() - 1 - static_cast<int>(std::floor(q.y / cell));
    const int col = static_cast<int>(std::floor(q.x / cell));
    return VTGenModelPosition::create(row, col);
}

VTGenModelPosition* VTGenGuiBoard::getCursorPositionAt(const Point& point) const {
    return getCellPositionAt(point);
}

int VTGenGuiBoard::getCellIndexAt(const Point& point) const {
    return modelBoard_->getCellIndex(getCellPositionAt(point));
}

// The offset is taken off before rounding and added back after, so the corners follow the shifted
// grid. With cell 40 and no offset, (95, 50) gives (80, 40).
Point VTGenGuiBoard::getCellAnchorAt(const Point& point) const {
    const Point q = point - boardOffset_;
    const float cell = static_cast<float>(getCellSize());
    return Point(std::floor(q.x / cell) * cell, std::floor(q.y / cell) * cell) + boardOffset_;
}

Point VTGenGuiBoard::getCellCenterAt(const Point& point) const {
    const float half = static_cast<float>(getCellSize()) / 2;
    return getCellAnchorAt(point) + Point(half, half);
}

// The inverse of getCellPositionAt, giving the cell's bottom-left corner: row 7 of 9 with cell 40
// lies at y = (9 - 1 - 7) * 40 = 40.
Point VTGenGuiBoard::getCellAnchorByPosition(const VTGenModelPosition* position) const {
    const float cell = static_cast<float>(getCellSize());
    const int rows = modelBoard_->getRowsCount();
    return Point(static_cast<float>(position->getCol()) * cell,
                 static_cast<float>(rows - 1 - position->getRow()) * cell) +
           boardOffset_;
}

Point VTGenGuiBoard::getCellAnchorByIndex(int index) const {
    return getCellAnchorByPosition(modelBoard_->getCellPosition(index));
}

Point VTGenGuiBoard::getCellCenterByPosition(const VTGenModelPosition* position) const {
    const float half = static_cast<float>(getCellSize()) / 2;
    return getCellAnchorByPosition(position) + Point(half, half);
}

Point VTGenGuiBoard::getCellCenterByIndex(int index) const {
    const float half = static_cast<float>(getCellSize()) / 2;
    return getCellAnchorByIndex(index) + Point(half, half);
}

bool VTGenGuiBoard::getIsPointOnBoard(const Point& point) const {
    return getCellIndexAt(point) >= 0;
}

// Passing the current scale is what lets zoom refit a board that was at its fit; otherwise the
// scale is kept unless the new window's limits forbid it. Nothing is animated, so the
// congratulations check that follows sees the final scale.
void VTGenGuiBoard::rotateBoardToOrientation() {
    const Size win = getWinSize();
    zoom(getScale(), Point::zero(), nullptr, win);
    pan(getPosition(), nullptr, getScale(), win);
    showCongratulationsWhenZoomedOut();
}

void VTGenGuiBoard::showCongratulationsWhenZoomedOut() {
    if (isPuzzleSolved() && std::fabs(getScale() - getMinZoom()) < kZoomedOutTolerance) {
        showCongratulations(VTGenPuzzle::mainPuzzle());
    }
}

void VTGenGuiBoard::clear() {
    modelBoard_->clear();
}

void VTGenGuiBoard::solve() {
    modelBoard_->solve();
}

// The view-state document.

std::string VTGenGuiBoard::viewStatePath() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    engine::StringObject* folder =
        puzzle ? VTAppUtils::getDataDir(puzzle->getPuzzleId()->getString()) : nullptr;
    // An empty path means there is no main puzzle or no data folder for it; saving then does
    // nothing, and loading falls back to a reset.
    return folder ? engine::formatString("%s/%s", folder->getCString(), kViewStateFileName) : "";
}

void VTGenGuiBoard::saveGuiDataToXML() {
    const std::string path = viewStatePath();
    if (path.empty()) {
        return;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("gui");
    saveGuiData(root);
    ProgressFiles::write(path, document);
}

// The cursor is stored as a cell rather than a point, so it does not depend on the cell size.
// Without a cursor its element stays empty, and loading takes the default cell.
void VTGenGuiBoard::saveGuiData(pugi::xml_node& root) {
    root.append_child("Scale").append_attribute("value") = static_cast<double>(getScale());
    pugi::xml_node position = root.append_child("Position");
    position.append_attribute("x") = static_cast<double>(getPositionX());
    position.append_attribute("y") = static_cast<double>(getPositionY());
    const Size win = getWinSize();
    pugi::xml_node window = root.append_child(kWindowElement);
    window.append_attribute("width") = static_cast<double>(win.width);
    window.append_attribute("height") = static_cast<double>(win.height);
    pugi::xml_node cursor = root.append_child("Cursor");
    if (cursor_) {
        VTGenModelPosition* cell = getCursorPositionAt(cursor_->getPosition());
        cursor.append_attribute("row") = cell->getRow();
        cursor.append_attribute("col") = cell->getCol();
    }
}

void VTGenGuiBoard::loadGuiDataFromXML() {
    const std::string path = viewStatePath();
    engine::FileStore& store = engine::FileStore::getInstance();
    auto text = path.empty() ? std::nullopt : store.getStringFromFile(path);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) {
        // One that is there but unreadable is kept aside before a fresh one takes its place.
        if (!path.empty() && store.isPathExist(path)) {
            ProgressFiles::setAside(path);
        }
        resetGuiDataAndSaveToXML();
        return;
    }
    // The root's name is not checked. Missing children and attributes come back from pugixml as
    // empty handles, whose as_float and as_int give the default passed in, so a partial document
    // still loads.
    loadGuiData(document.first_child());
}

void VTGenGuiBoard::loadGuiData(const pugi::xml_node& root) {
    const int rows = modelBoard_->getRowsCount();
    const int cols = modelBoard_->getColsCount();
    // A solved or cleared board does not take the stored scale and position: a solved one is shown
    // at its minimum zoom, a cleared one at its fit.
    if (modelBoard_->getIsSolved() || modelBoard_->getIsCleared()) {
        zoom(modelBoard_->getIsSolved() ? getMinZoom() : getInitialZoom(), Point::zero());
    } else {
        loadZoomAndPosition(root);
    }
    pugi::xml_node cursor = root.child("Cursor");
    const int row = clampedRow(cursor.attribute("row").as_int((rows - 1) / 2));
    const int col = clampedCol(cursor.attribute("col").as_int(cols / 2 - 1));
    if (cursor_) {
        cursor_->setPosition(getCellCenterByPosition(VTGenModelPosition::create(row, col)));
    }
    refreshCursorLocation(Point::zero());
}

// A view state written in another window is applied there first and then fitted into this one,
// as a rotation fits the board: a board that filled the other window fills this one.
void VTGenGuiBoard::loadZoomAndPosition(const pugi::xml_node& root) {
    const Size win = getWinSize();
    pugi::xml_node window = root.child(kWindowElement);
    const Size stored(window.attribute("width").as_float(win.width),
                      window.attribute("height").as_float(win.height));
    const bool storedUsable = std::isfinite(stored.width) && std::isfinite(stored.height) &&
                              stored.width >= 1 && stored.height >= 1;
    const Size written = storedUsable ? stored : win;
    const float initial = getInitialZoomForWinSize(written);
    float scale = finiteOr(root.child("Scale").attribute("value").as_float(initial), initial);
    if (scale <= 0) {
        scale = initial;
    }
    pugi::xml_node position = root.child("Position");
    const Point saved(finiteOr(position.attribute("x").as_float(0), 0),
                      finiteOr(position.attribute("y").as_float(0), 0));
    // zoom comes first because its own pan moves the board, and because the saved position is
    // limited by the scale now set. It also sets isAtLowerZoomBound_ for the old window, on which
    // the refit below depends: a 400 by 400 board at 0.7 in a 320 by 480 window gets min(600 /
    // 400, 920 / 400) = 1.5 in one of 640 by 960.
    zoom(scale, Point::zero(), nullptr, written);
    pan(saved, nullptr, getScale(), written);
    if (written != win) {
        rotateBoardToOrientation();
    }
}

// Stored cells stay on the grid: a hand-edited or foreign document must not send the cursor off
// the board.
int VTGenGuiBoard::clampedRow(int row) const {
    return clampedLine(row, 0, modelBoard_->getRowsCount() - 1, "row");
}

int VTGenGuiBoard::clampedCol(int col) const {
    return clampedLine(col, 0, modelBoard_->getColsCount() - 1, "column");
}

// Both ends are inclusive: row 12 on a board of 9 rows becomes 8 and is logged, while a value in
// range passes silently.
int VTGenGuiBoard::clampedLine(int line, int first, int last, const char* what) const {
    const int clamped = std::min(std::max(line, first), last);
    if (clamped != line) {
        engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                    "VTGenGuiBoard: %s %s %d is off the board; %d taken", kViewStateFileName, what,
                    line, clamped);
    }
    return clamped;
}

void VTGenGuiBoard::resetGuiData() {
    zoom(isPuzzleSolved() ? getMinZoom() : getInitialZoom(), Point::zero());
    const int rows = modelBoard_->getRowsCount();
    const int cols = modelBoard_->getColsCount();
    if (cursor_) {
        cursor_->setPosition(
            getCellCenterByPosition(VTGenModelPosition::create((rows - 1) / 2, (cols - 1) / 2)));
    }
    refreshCursorLocation(Point::zero());
    snapCursor();
    saveGuiDataToXML();
}

void VTGenGuiBoard::resetGuiDataAndSaveToXML() {
    resetGuiData();
    saveGuiDataToXML();
}

// Lifecycle.

void VTGenGuiBoard::scheduleInitializeGui(float) {
    initializeGui();
}

// The view is loaded before the layer becomes visible, so the board does not appear at a
// provisional place first. isLaidOut_ is set before the notification goes out, so observers find
// it already true.
void VTGenGuiBoard::initializeGui() {
    updatePreferences();
    loadGuiDataFromXML();
    showCongratulationsWhenZoomedOut();
    setVisible(true);
    setTouchEnabled(true);
    isLaidOut_ = true;
    NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_PUZZLE_LOADED, this);
}

void VTGenGuiBoard::updatePreferences() {
    // The current value serves as the default, so a missing key leaves the setting as it is.
    showTime_ = engine::UserDefaults::shared().getBoolForKey(kShowTimeKey, showTime_);
    engine::TouchLayer* overlay = findCongratulations();
    engine::SceneNode* label = overlay ? overlay->getChildByTag(kPlayTimeLabelTag) : nullptr;
    if (label) {
        VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
        label->setVisible(showTime_ && puzzle && puzzle->getPlayTime() > 0);
    }
}

void VTGenGuiBoard::onPreferencesChanged(engine::RefObject*) {
    updatePreferences();
}

void VTGenGuiBoard::onPuzzleReloading(engine::RefObject*) {
    updatePreferences();
    showCongratulationsWhenZoomedOut();
    NotificationCenter::shared().postNotification(NOTIFY_SYSTEM_PUZZLE_LOADED, this);
}

// Registered for three notifications, but only a cleared puzzle resets the view; changed cells and
// hints leave the zoom and the cursor alone.
void VTGenGuiBoard::onPuzzleChanged(engine::RefObject* notification) {
    auto* update = engine::as<VTGenModelUpdateNotification>(notification);
    if (update && update->getName() && update->getName()->getString() == NOTIFY_CLEARED) {
        resetGuiDataAndSaveToXML();
    }
}

void VTGenGuiBoard::cancelTrackedTouches() {
    while (trackedTouches_ && !trackedTouches_->empty()) {
        // The RefPtr holds the touch once the array lets go of it. Removing it before the call
        // shortens the array on each pass, without relying on touchCancelled to do so.
        engine::RefPtr<engine::Touch> touch(
            engine::as<engine::Touch>(trackedTouches_->lastObject()));
        trackedTouches_->removeLastObject();
        touchCancelled(touch.get(), nullptr);
    }
}

// finishAnimations has to see the running actions, so it comes before stopAllActions. Saving comes
// after both, so the stored scale is the final one and not one from the middle of a zoom.
void VTGenGuiBoard::onClosing(engine::RefObject*) {
    cancelTrackedTouches();
    finishAnimations();
    stopAllActions();
    unscheduleAllSelectors();
    VTDirector::shared()->pauseDirector();
    if (!modelBoard_->getIsCleared()) {
        saveGuiDataToXML();
    }
}

// The board's only animation is the zoom out of a solved puzzle.
void VTGenGuiBoard::finishAnimations() {
    if (getNumberOfRunningActions() > 0) {
        zoom(getMinZoom(), Point::zero());
    }
}

void VTGenGuiBoard::alertCursorTip() {
    alertCursorTipJNI();
}

// The default touch handling: one finger at a time drives the gesture hooks.

bool VTGenGuiBoard::touchBegan(engine::Touch* touch, engine::RefObject*) {
    if (!trackedTouches_->empty()) {
        return false;
    }
    trackedTouches_->addObject(touch);
    // The hooks get board coordinates, whatever the zoom and pan. If handleBeginGesture returns
    // false, the touch is still tracked and can end as a tap, but its moves are ignored.
    isGestureInProgress_ = handleBeginGesture(convertToNodeSpace(touch->getLocation()));
    return true;
}

void VTGenGuiBoard::touchMoved(engine::Touch* touch, engine::RefObject*) {
    if (trackedTouches_->containsObject(touch) && isGestureInProgress_) {
        handleDragGesture(convertToNodeSpace(touch->getLocation()));
    }
}

void VTGenGuiBoard::touchEnded(engine::Touch* touch, engine::RefObject*) {
    if (!trackedTouches_->containsObject(touch)) {
        return;
    }
    // Keeps the touch alive after the array drops it, since its locations are read below.
    engine::RefPtr<engine::Touch> kept(touch);
    trackedTouches_->removeObject(touch);
    const Point point = convertToNodeSpace(touch->getLocation());
    // A tap is a touch that ends exactly where it started; it gets handleTapGesture first and then
    // handleEndGesture as well. If handleEndGesture returns false, isGestureInProgress_ stays as
    // it was.
    if (touch->getStartLocation() == touch->getLocation()) {
        handleTapGesture(point);
    }
    if (handleEndGesture(point)) {
        isGestureInProgress_ = false;
    }
}

void VTGenGuiBoard::touchCancelled(engine::Touch* touch, engine::RefObject* event) {
    touchEnded(touch, event);
}

// The congratulations overlay.

Rect VTGenGuiBoard::getBoardCongratulationsBoundsForWinSize(const Size& win) const {
    return VTGenGuiCongratulations::boundsForWinSize(win);
}

// The overlay hangs under the parent's first child. Showing and clearing it use the same child and
// tag, so a change to either has to be made in all three methods.
engine::TouchLayer* VTGenGuiBoard::findCongratulations() const {
    engine::SceneNode* parent = getParent();
    if (!parent || parent->getChildren().empty()) {
        return nullptr;
    }
    return engine::as<engine::TouchLayer>(
        parent->getChildren().front()->getChildByTag(kCongratulationsTag));
}

void VTGenGuiBoard::showCongratulations(VTGenPuzzle* puzzle) {
    // Only the current main puzzle is accepted, so a call made for an earlier one does not put its
    // overlay over the puzzle now shown.
    if (!puzzle || puzzle != VTGenPuzzle::mainPuzzle()) {
        return;
    }
    // Clearing first keeps a single overlay. It has to precede setTouchEnabled(false), because
    // clearCongratulations turns touch back on.
    clearCongratulations();
    setTouchEnabled(false);
    engine::SceneNode* parent = getParent();
    if (!parent || parent->getChildren().empty()) {
        return;
    }
    parent->getChildren().front()->addChild(VTGenGuiCongratulations::build(this, puzzle), 1,
                                            kCongratulationsTag);
}

void VTGenGuiBoard::clearCongratulations() {
    engine::SceneNode* parent = getParent();
    if (parent && !parent->getChildren().empty()) {
        parent->getChildren().front()->removeChildByTag(kCongratulationsTag, true);
    }
    setTouchEnabled(true);
}

void VTGenGuiBoard::onSolvedPuzzleClicked() {
    exitPuzzle();
}

void VTGenGuiBoard::onNextPuzzleClicked() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    // The index counts from zero: in a volume of 10, indexes 0 to 8 have a next puzzle and 9 is
    // the last. A negative index is ignored.
    if (puzzle && puzzle->getPuzzleIndex() >= 0 &&
        puzzle->getPuzzleIndex() < puzzle->getVolumeSize() - 1) {
        playNextPuzzle();
    }
}

void VTGenGuiBoard::onPrevPuzzleClicked() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    // In the same volume of 10, indexes 1 to 9 pass; index 0 has nothing before it.
    if (puzzle && puzzle->getPuzzleIndex() > 0 &&
        puzzle->getPuzzleIndex() < puzzle->getVolumeSize()) {
        playPrevPuzzle();
    }
}
