/*
 * Reads set names from text expression records. It finds the category by exact name, then the
 * first definition in that category whose description starts with the set's prefix, and strips
 * that prefix off. Each lookup loads the category and definition collections afresh, so the result
 * matches the document as it is then.
 */
#include "staffsetpanel/StaffSetNameStore.h"

#include <cstring>

#include "framework/core/NKString.h"
#include "framework/data/NKCategoryDefs.h"
#include "framework/data/NKTextExpressionDefs.h"

const char* const kNameCategoryName = "QM Plug-in Data";
const char* const kNameRecordText = "^font(Times New Roman)^size(12)^efx(0)QM Staff Set Panel Data";

// Example: set 3 gives "QM Staff Set Panel 3:".
void NameRecordPrefix(NKString* out, int32_t set) {
    out->AssignNarrow("QM Staff Set Panel ");
    out->AppendNumber(set);
    out->AppendChar(u':');
}

int16_t FindNameCategory() {
    NKCategoryDefs categories;
    categories.LoadAll();
    NKString name;
    for (int32_t i = 0; i < categories.Count(); ++i) {
        categories.ElementAt(i)->GetName(&name);
        // Byte for byte on the narrow view, as 8-bit hosts hold the name.
        if (std::strcmp(name.NarrowText(), kNameCategoryName) == 0)
            return categories.ElementAt(i)->Id();
    }
    // -1 means no such category exists, and every name lookup then finds nothing.
    return -1;
}

NKTextExpressionDef* FindNameDef(const NKTextExpressionDefs& definitions, int32_t set) {
    return FindNameDef(definitions, set, FindNameCategory());
}

NKTextExpressionDef* FindNameDef(const NKTextExpressionDefs& definitions, int32_t set,
                                 int16_t category) {
    // Past this check category is non-negative, so the cast below keeps its value.
    if (category < 0)
        return nullptr;
    NKString prefix, description;
    NameRecordPrefix(&prefix, set);
    for (int32_t i = 0; i < definitions.Count(); ++i) {
        NKTextExpressionDef* definition = definitions.ElementAt(i);
        if (definition->Category() != static_cast<uint16_t>(category))
            continue;
        definition->GetDescription(&description);
        if (description.HasPrefix(&prefix))
            return definition;
    }
    return nullptr;
}

void NameFromRecord(const NKTextExpressionDef& record, int32_t set, NKString* out) {
    NKString prefix, description;
    NameRecordPrefix(&prefix, set);
    record.GetDescription(&description);
    // Example: for set 2, the description "QM Staff Set Panel 2:Strings" yields "Strings".
    description.ReplaceAllNarrow(prefix.NarrowText(), "");
    out->Assign(&description);
}

void GetSetName(NKString* out, int32_t set) {
    int16_t category = FindNameCategory();
    // Without the category nothing is loaded and out keeps whatever it held, so a caller that
    // passes an empty string gets an empty name.
    if (category < 0)
        return;
    NKTextExpressionDefs definitions;
    definitions.LoadAll();
    // Passing the category already found spares a second category load through the two-argument
    // overload.
    if (const NKTextExpressionDef* record = FindNameDef(definitions, set, category))
        NameFromRecord(*record, set, out);
}
