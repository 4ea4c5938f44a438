#pragma once
// In-house component Brisune.clsConfinement: a patient's nursing activity as the chart reads it.

#include "components/Brisune/NursingActivity.h"

namespace Brisune {

class clsConfinement : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsConfinement";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }
};

} // namespace Brisune
