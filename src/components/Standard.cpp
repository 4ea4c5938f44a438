// Registration of the in-house components that have no behaviour of their own yet beyond
// what start-up configures.

#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Brisune/clsRequest.h"
#include "components/Brisune/clsResults.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Ebrotta/Labresultviewer.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "components/Istrevan/ICDCodeSearch.h"
#include "components/Jorvessa/KeyPress.h"

namespace components {

namespace {
// Registers a factory under T's ProgId. Each T needs a static ProgId and a constructor taking
// ComponentEnv&, and each registry lookup of that id gets a new instance.
template <class T>
void add(ComponentRegistry &r)
{
    r.add(QString::fromLatin1(T::ProgId), [](ComponentEnv &env) { return std::make_unique<T>(env); });
}
} // namespace

// Registers eleven components, each through add; every ProgId here must differ from the others so
// that lookups by id stay unambiguous.
void registerStandardComponents(ComponentRegistry &r)
{
    add<Farvique::clsDrug>(r);
    add<Galmoret::clsListDrugs>(r);
    add<Halvesto::clsListGeneric>(r);
    add<Ebrotta::Labresultviewer>(r);
    add<Jorvessa::KeyPress>(r);
    add<Dernival::clsCodeSearch>(r);
    add<Istrevan::ICDCodeSearch>(r);
    add<Brisune::clsRequest>(r);
    add<Brisune::clsResults>(r);
    add<Brisune::clsConfinement>(r);
    add<Brisune::clsConfinementResults>(r);
}

} // namespace components
