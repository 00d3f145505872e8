// Self-checks of the graph-based elaboration order, active only under
// -d_V: each check writes an "ERROR: " block per inconsistency and raises
// its exception at its end when it found any.
#pragma once

#include "bind/order/bindo-graphs.h"
#include "bind/order/bindo.h"

#include <stdexcept>

namespace Bindo::Validators {

// The exceptions carry their full names.
class Validation_Error : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

namespace Library_Graph_Validators {
class Invalid_Library_Graph : public Validation_Error {
public:
  Invalid_Library_Graph()
      : Validation_Error("BINDO.VALIDATORS.LIBRARY_GRAPH_VALIDATORS.INVALID_LIBRARY_GRAPH") {}
};
void Check_Graph(const Graphs::Library_Graphs::Library_Graph& G);
} // namespace Library_Graph_Validators

namespace Invocation_Graph_Validators {
class Invalid_Invocation_Graph : public Validation_Error {
public:
  Invalid_Invocation_Graph()
      : Validation_Error("BINDO.VALIDATORS.INVOCATION_GRAPH_VALIDATORS.INVALID_INVOCATION_GRAPH") {}
};
void Check_Graph(const Graphs::Invocation_Graphs::Invocation_Graph& G);
} // namespace Invocation_Graph_Validators

namespace Elaboration_Order_Validators {
class Invalid_Elaboration_Order : public Validation_Error {
public:
  Invalid_Elaboration_Order()
      : Validation_Error(
            "BINDO.VALIDATORS.ELABORATION_ORDER_VALIDATORS.INVALID_ELABORATION_ORDER") {}
};
void Check_Order(const Unit_Order& Order);
} // namespace Elaboration_Order_Validators

namespace Cycle_Validators {
class Invalid_Cycle : public Validation_Error {
public:
  Invalid_Cycle() : Validation_Error("BINDO.VALIDATORS.CYCLE_VALIDATORS.INVALID_CYCLE") {}
};
void Check_Cycles(const Graphs::Library_Graphs::Library_Graph& G);
} // namespace Cycle_Validators

} // namespace Bindo::Validators
