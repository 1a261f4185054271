// What draws the content of a board draw node: the region board, as a secondary base.
#pragma once

class VTRgnGuiBoardDrawNode;

class VTRgnGuiBoardDrawNodeDelegate {
public:
    // Called from the node's draw, in the node's coordinates.
    virtual void drawNode(VTRgnGuiBoardDrawNode* node) = 0;

protected:
    // Never deleted through this interface: the board that implements it owns its lifetime.
    ~VTRgnGuiBoardDrawNodeDelegate() = default;
};
