// The history entry of one cell's change: the cell, its value before and after, and an optional
// fragment of extra move data.
#pragma once

#include <climits>

#include "generic/model/VTGenModelHistoryNode.h"
#include "generic/model/VTGenObjectXml.h"

// An entry whose values are typed as plain objects, although saving keeps only integers. The
// getters hand out pointers to objects the entry still holds.
class VTGenModelCellHistoryNode : public VTGenModelHistoryNode {
public:
    // This differs from VTGenModelBridgesMap::kNoCell, which is -1, so the two must not be
    // compared with each other.
    static constexpr int kNoCell = INT_MIN;
    static constexpr const char* kDefaultDataType = "default";

    static VTGenModelCellHistoryNode* create(std::string_view dataType);
    static VTGenModelCellHistoryNode* create(std::string_view dataType, int cellIndex,
                                             engine::RefObject* fromValue,
                                             engine::RefObject* toValue, VTGenObjectXml* data);
    // A "default" entry: the kind the board records for every move.
    static VTGenModelCellHistoryNode* create(int cellIndex, engine::RefObject* fromValue,
                                             engine::RefObject* toValue, VTGenObjectXml* data);

    // Leaves an entry with no cell, values or data; a caller must expect null from those getters.
    bool init(engine::StringObject* dataType) override;
    bool initWithCoder(const pugi::xml_node& element, engine::StringObject** error) override;
    void encodeWithCoder(pugi::xml_node& element) const override;

    virtual int getCellIndex() const { return cellIndex_; }
    virtual engine::RefObject* getFromValue() const { return fromValue_.get(); }
    virtual engine::RefObject* getToValue() const { return toValue_.get(); }
    virtual VTGenObjectXml* getData() const { return data_.get(); }
    // The other init ends here. It replaces all four fields, so running it again leaves nothing of
    // the earlier change.
    virtual bool init(engine::StringObject* dataType, int cellIndex, engine::RefObject* fromValue,
                      engine::RefObject* toValue, VTGenObjectXml* data);

private:
    int cellIndex_ = kNoCell;
    // Null after an init without values; after a complete decode both hold an IntegerObject.
    engine::RefPtr<engine::RefObject> fromValue_;
    engine::RefPtr<engine::RefObject> toValue_;
    engine::RefPtr<VTGenObjectXml> data_;
};
