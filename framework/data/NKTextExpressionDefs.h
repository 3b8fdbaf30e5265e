// The document's text expression definitions, in number order from 1. A number left free by
// a deleted definition is stepped over (NKTextExpressionDef::LoadNext), so the definitions
// after it are loaded too.
#pragma once

#include "framework/data/NKCollectionNoInciOther.h"
#include "framework/data/NKTextExpressionDef.h"

class NKTextExpressionDefs : public __NKCollectionNoInciOther {
public:
    const char* ClassName() const override;

    __NKBaseData* CreateElement() override;

    NKTextExpressionDef* ElementAt(int32_t index) const {
        return static_cast<NKTextExpressionDef*>(GetItemAt(index));
    }
};
