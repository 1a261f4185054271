// A cell's row and column. Clue cells lie left of and above the grid at negative coordinates; the
// shared null position marks the absence of a cell.
#pragma once

#include <string>

#include "engine/base/RefObject.h"

class VTGenModelPosition : public engine::RefObject {
public:
    // (-1, -1).
    static VTGenModelPosition* create();
    static VTGenModelPosition* create(int row, int col);
    // (INT_MIN, INT_MIN), one instance for the process; callers neither retain nor release it.
    static VTGenModelPosition* nullPosition();
    // "row,col".
    static std::string mapKey(int row, int col);

    bool init() { return true; }
    bool init(int row, int col);

    engine::RefObject* copyWithZone(engine::CopyZone* zone) const override;
    bool isEqual(const engine::RefObject* object) const override;

    virtual int getRow() const { return row_; }
    virtual void setRow(int row) { row_ = row; }
    virtual int getCol() const { return col_; }
    virtual void setCol(int col) { col_ = col; }
    virtual std::string mapKey() const;

    bool isEqualToPosition(const VTGenModelPosition* position) const;
    bool isEqualToPosition(int row, int col) const;
    // A new autoreleased position moved by the deltas; this one stays.
    VTGenModelPosition* offset(int rowDelta, int colDelta) const;
    void add(int rowDelta, int colDelta);

private:
    int row_ = -1;
    int col_ = -1;
};
