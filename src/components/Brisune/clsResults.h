#pragma once
// In-house component Brisune.clsResults: a patient's nursing activity as the chart reads it.

#include "components/Brisune/NursingActivity.h"

namespace Brisune {

class clsResults : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsResults";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }
};

} // namespace Brisune
