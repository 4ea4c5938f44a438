#pragma once
// In-house component Brisune.clsRequest: a patient's nursing activity as the chart reads it.

#include "components/Brisune/NursingActivity.h"

namespace Brisune {

class clsRequest : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsRequest";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }
};

} // namespace Brisune
