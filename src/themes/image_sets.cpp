#include "themes/image_sets.h"

#include <utility>
#include <vector>

namespace {
// Indexed by slot number; grow to IconSlotCount() as slots are filled.
std::vector<Picture> slotPictures;
std::vector<Picture> largeSlotPictures;
const Picture kNoPicture;

const Picture& InSlot(const std::vector<Picture>& pictures, int slot) {
  if (slot < 0 || size_t(slot) >= pictures.size()) return kNoPicture;
  return pictures[size_t(slot)];
}

void PutInSlot(std::vector<Picture>& pictures, int slot, Picture picture) {
  if (pictures.size() < size_t(IconSlotCount())) pictures.resize(size_t(IconSlotCount()));
  pictures[size_t(slot)] = std::move(picture);
}
}  // namespace

ImageSet ButtonImages(IconSlotTables.mainButtons);
ImageSet MenuIcons(IconSlotTables.menuImages);
ImageSet ToolbarIcons(IconSlotTables.toolbarImages);
std::vector<Picture> ProgramIcons;
Picture BannerImage;

const Picture& ImageSet::Find(const std::string& name) const { return InSlot(slotPictures, FindIconSlot(table_, name)); }

const Picture& ImageSet::FindLarge(const std::string& name) const {
  return InSlot(largeSlotPictures, FindIconSlot(table_, name));
}

bool ImageSet::Replace(const std::string& name, Picture picture) {
  const int slot = FindIconSlot(table_, name);
  if (slot < 0) return false;
  PutInSlot(slotPictures, slot, std::move(picture));
  // A large picture of the look replaced would not match the new one.
  PutInSlot(largeSlotPictures, slot, Picture{});
  return true;
}

bool ImageSet::ReplaceLarge(const std::string& name, Picture picture) {
  const int slot = FindIconSlot(table_, name);
  if (slot < 0) return false;
  PutInSlot(largeSlotPictures, slot, std::move(picture));
  return true;
}
