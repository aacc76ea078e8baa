#pragma once
// The view screen, on the object of ViewMain: shows the current view and animates
// a move. The view store calls ShowInitView once at start and MoveView on every
// move; a gimmick may hand its own view screen to one move.
#include <vector>

#include "core/main/BaseEscGameInitTarget.h"
#include "core/views/ViewTypes.h"

namespace EG {

class ViewUnit;

class BaseViewScreenUI : public BaseEscGameInitTarget {
public:
    virtual void ShowInitView(const std::vector<ViewUnit*>& allUnit, ViewUnit* iniUnit) = 0;
    virtual void MoveView(ViewUnit* nowUnit, ViewUnit* preUnit, ViewMoveType moveType) = 0;

protected:
    void DoInit() override {}
};

}  // namespace EG
