/*
 * Wraps the part record and moves the host's current part to this part and back. SwitchTo stores
 * the previous part in savedPartId, and SwitchBack restores it and resets it to kNoSwitch; both do
 * nothing unless the document captured at construction is still current.
 */
#include "framework/data/NKPart.h"

#include <cstring>

#include "framework/core/RecordTag.h"
#include "shell/HostBridge.h"

// kCurrentPart is resolved here, so the object keeps that part even after another one becomes
// current.
NKPart::NKPart(int16_t part)
    : partId(part == kCurrentPart ? static_cast<int16_t>(NX_GetCurrentPartID()) : part),
      documentId(static_cast<int16_t>(NX_GetCurrentTavrinDocument())) {}

const char* NKPart::ClassName() const {
    return "NKPart";
}

bool NKPart::IsIdentical(const __NKBase* other) const {
    const auto* part = dynamic_cast<const NKPart*>(other);
    return part && part->partId == partId && part->documentId == documentId;
}

unsigned char* NKPart::AllocateData() {
    data = record;
    return data;
}

__NKBaseData* NKPart::CreateInstance() const {
    return new NKPart(partId);
}

uint32_t NKPart::RecordVersion() const {
    return kApiVersion;
}

uint32_t NKPart::ClassTag() const {
    return RecordTagOf("otpD");
}

void NKPart::CopyDataFrom(const __NKBaseData* other) {
    const auto* part = dynamic_cast<const NKPart*>(other);
    if (!part || part == this)
        return;
    std::memcpy(record, part->record, kPartRecordSize);
    data = record;
    // Setting loadedSize lets the copy be saved, since every save refuses while it is 0.
    loadedSize = kPartRecordSize;
}

bool NKPart::IsDocumentCurrent() const {
    return static_cast<int16_t>(NX_GetCurrentTavrinDocument()) == documentId;
}

void NKPart::SwitchTo() {
    // Without the first check, a second SwitchTo would replace the remembered part with this one.
    if (savedPartId != kNoSwitch || !IsDocumentCurrent())
        return;
    savedPartId = static_cast<int16_t>(NX_GetCurrentPartID());
    NX_SetCurrentPartID(partId);
}

void NKPart::SwitchBack() {
    if (savedPartId == kNoSwitch || !IsDocumentCurrent())
        return;
    NX_SetCurrentPartID(savedPartId);
    savedPartId = kNoSwitch;
}
