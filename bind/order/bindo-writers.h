// What the graph-based elaboration order shows: the listings of -e, -l, -R
// and -Ra, the debug dumps of the library information tables (-d_A), the
// invocation graph (-d_I), the library graph (-d_L) and the cycles (-d_P),
// and the phase lines of -d_S. Every writer returns at once when its switch
// is off; all go to the current output.
#pragma once

#include "bind/order/bindo-graphs.h"
#include "bind/order/bindo.h"

#include <cstdint>
#include <string_view>

namespace Bindo::Writers {

enum class Bind_Phase : uint8_t {
  COMPONENT_DISCOVERY,
  CYCLE_DIAGNOSTICS,
  CYCLE_DISCOVERY,
  CYCLE_VALIDATION,
  ELABORATION_ORDER_VALIDATION,
  INVOCATION_GRAPH_CONSTRUCTION,
  INVOCATION_GRAPH_VALIDATION,
  LIBRARY_GRAPH_AUGMENTATION,
  LIBRARY_GRAPH_CONSTRUCTION,
  LIBRARY_GRAPH_ELABORATION,
  LIBRARY_GRAPH_VALIDATION,
  UNIT_COLLECTION,
  UNIT_ELABORATION
};

// Under -d_S: the start or end text of the phase, or Text, as one line.
void Write_Phase_Start(Bind_Phase Phase);
void Write_Phase_End(Bind_Phase Phase);
void Write_Phase_Text(std::string_view Text);

// A number right-aligned in 6 columns, without ending the line.
void Write_Count(int64_t N);

void Print_Order_Dependencies(const Graphs::Library_Graphs::Library_Graph& G);
void Print_Elaboration_Order(const Unit_Order& Order);
void Print_Referenced_Sources(const Unit_Order& Order);

void Dump_ALI_Tables();
void Dump_Invocation_Graph(const Graphs::Invocation_Graphs::Invocation_Graph& G);
void Dump_Library_Graph(const Graphs::Library_Graphs::Library_Graph& G);
void Dump_Cycles(const Graphs::Library_Graphs::Library_Graph& G);

} // namespace Bindo::Writers
