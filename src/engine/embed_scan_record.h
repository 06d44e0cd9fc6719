#pragma once
// The scan's record written into an encoded JPEG picture as EXIF and XMP
// metadata, the way photo managers read dates, cameras and descriptions.
#include <string>

#include "engine/scan_record.h"

// The namespace of the record's fields that no common XMP schema holds.
inline constexpr const char* kScanRecordXmpNamespace = "https://www.tarnwick.example/ns/photocd/1.0/";
inline constexpr const char* kScanRecordXmpPrefix = "photocd";

// Adds the record's fields to the JPEG file's bytes; leaves them as they
// are when the record is empty or the metadata cannot be added.
void EmbedScanRecord(std::string& jpeg, const ScanRecord& record);
