/*
 * Converts a save's header between XML and the object's fields. Two tables pair each string
 * attribute with its getter and setter, so reading and writing walk the same names; the total and
 * the solved flag are handled apart because they are not strings. Reading goes through time, flags
 * and code, and stops at the first absent element with the earlier values already stored.
 */
#include "generic/format/VTGenFormatSave.h"

#include "generic/format/VTGenFormatError.h"

using engine::StringObject;

namespace {

// A string attribute of the save's header, with the accessors of the field it fills.
struct StringAttribute {
    const char* name;
    // Member pointers are bound to no object, so one constant table serves every save.
    StringObject* (VTGenFormatSave::*get)() const;
    void (VTGenFormatSave::*set)(StringObject*);
};

constexpr StringAttribute kTimeAttributes[] = {
    {"firstSave", &VTGenFormatSave::getFirstSave, &VTGenFormatSave::setFirstSave},
    {"lastSave", &VTGenFormatSave::getLastSave, &VTGenFormatSave::setLastSave},
};

// An entry added here is both read and written, and the table's order is the order of the written
// attributes.
constexpr StringAttribute kCodeAttributes[] = {
    {"familyRef", &VTGenFormatSave::getFamilyRef, &VTGenFormatSave::setFamilyRef},
    {"variantRef", &VTGenFormatSave::getVariantRef, &VTGenFormatSave::setVariantRef},
    {"memberRef", &VTGenFormatSave::getMemberRef, &VTGenFormatSave::setMemberRef},
    {"serial", &VTGenFormatSave::getSerial, &VTGenFormatSave::setSerial},
};

// An absent attribute reads as "".
template <size_t Count>
void readStrings(const pugi::xml_node& element, const StringAttribute (&attributes)[Count],
                 VTGenFormatSave& save) {
    for (const StringAttribute& attribute : attributes) {
        (save.*attribute.set)(StringObject::create(element.attribute(attribute.name).value()));
    }
}

// A null field is written as "".
template <size_t Count>
void writeStrings(pugi::xml_node element, const StringAttribute (&attributes)[Count],
                  const VTGenFormatSave& save) {
    for (const StringAttribute& attribute : attributes) {
        const StringObject* value = (save.*attribute.get)();
        element.append_attribute(attribute.name) = value ? value->getCString() : "";
    }
}

}  // namespace

VTGenFormatSave* VTGenFormatSave::create() {
    return engine::createObject<VTGenFormatSave>();
}

bool VTGenFormatSave::fromXML(const pugi::xml_node& node, StringObject** error) {
    // An absent save element arrives as a null node and counts as success with the fields
    // untouched, so the result alone does not tell whether a save was read.
    if (!node) {
        return true;
    }
    const VTGenFormatError report(error, VTGenFormatSource::kSave);
    pugi::xml_node header = node.child("header");
    if (!header) {
        return report.missing("header");
    }
    pugi::xml_node time = header.child("time");
    if (!time) {
        return report.missing("time");
    }
    readStrings(time, kTimeAttributes, *this);
    // An absent or non-numeric total reads as 0.
    total_ = time.attribute("total").as_int();
    pugi::xml_node flags = header.child("flags");
    if (!flags) {
        return report.missing("flags");
    }
    // pugixml takes a value starting with 1, t, T, y or Y as true; an absent attribute is false.
    solved_ = flags.attribute("solved").as_bool();
    pugi::xml_node code = header.child("code");
    if (!code) {
        return report.missing("code");
    }
    readStrings(code, kCodeAttributes, *this);
    return true;
}

bool VTGenFormatSave::toXML(pugi::xml_node& node) const {
    pugi::xml_node header = node.append_child("header");
    pugi::xml_node time = header.append_child("time");
    writeStrings(time, kTimeAttributes, *this);
    time.append_attribute("total") = total_;
    header.append_child("flags").append_attribute("solved") = solved_;
    writeStrings(header.append_child("code"), kCodeAttributes, *this);
    // Leaves an empty "data" element after the header; fromXML above does not look for it.
    node.append_child("data");
    return true;
}
