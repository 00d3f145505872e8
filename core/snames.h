// The preset names: a fixed vocabulary of 909 names entered into the name
// table right after the one-character names, always in the same order, so
// that each has the same Name_Id in every run. Stretches of consecutive ids
// form the name classes; attribute and pragma numbers are offsets within
// their stretches. Everything below is derived from the one list that
// follows, so a misplaced entry fails the build.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Snames {

using Types::Name_Id;

// The list, in id order. N(Ident, "text") is a name; A(...) and P(...) are
// attribute and pragma names, which also carry the upper-case spelling of
// their numbering literal; G(Group) starts a stretch of one name class. The
// identifier spells the text: "_x" as uX, the operator name "Ox" as Op_X,
// an upper-case text as itself.
// clang-format off
#define VURL_PRESET_NAMES(N, A, P, G) \
  G(Further_Names_1) \
  N(uParent, "_parent") \
  N(uTag, "_tag") \
  N(Off, "off") \
  N(Space, "space") \
  N(Time, "time") \
  N(Default_Value, "default_value") \
  N(Default_Component_Value, "default_component_value") \
  N(Designated_Storage_Model, "designated_storage_model") \
  N(Dimension, "dimension") \
  N(Dimension_System, "dimension_system") \
  N(Disable_Controlled, "disable_controlled") \
  N(Dynamic_Predicate, "dynamic_predicate") \
  N(Exclusive_Functions, "exclusive_functions") \
  N(Full_Access_Only, "full_access_only") \
  N(Integer_Literal, "integer_literal") \
  N(No_Controlled_Parts, "no_controlled_parts") \
  N(No_Task_Parts, "no_task_parts") \
  N(Real_Literal, "real_literal") \
  N(Relaxed_Initialization, "relaxed_initialization") \
  N(Stable_Properties, "stable_properties") \
  N(Static_Predicate, "static_predicate") \
  N(Storage_Model, "storage_model") \
  N(Storage_Model_Type, "storage_model_type") \
  N(String_Literal, "string_literal") \
  N(Synchronization, "synchronization") \
  N(Unimplemented, "unimplemented") \
  N(uAbort_Signal, "_abort_signal") \
  N(uAlignment, "_alignment") \
  N(uAssign, "_assign") \
  N(uAtcb, "_atcb") \
  N(uChain, "_chain") \
  N(uController, "_controller") \
  N(uCpu, "_cpu") \
  N(uDispatching_Domain, "_dispatching_domain") \
  N(uFinalizer, "_finalizer") \
  N(uFinalizer_Old, "_finalizer_old") \
  N(uFinalization_Controller, "_finalization_controller") \
  N(uInit, "_init") \
  N(uInit_Level, "_init_level") \
  N(uInvariant, "_invariant") \
  N(uMaster, "_master") \
  N(uObject, "_object") \
  N(uPost, "_post") \
  N(uPostconditions, "_postconditions") \
  N(uPostcond_Enabled, "_postcond_enabled") \
  N(uPre, "_pre") \
  N(uPriority, "_priority") \
  N(uRelative_Deadline, "_relative_deadline") \
  N(uResult, "_result") \
  N(uResult_Object_For_Postcond, "_result_object_for_postcond") \
  N(uReturn_Success_For_Postcond, "_return_success_for_postcond") \
  N(uSecondary_Stack, "_secondary_stack") \
  N(uSecondary_Stack_Size, "_secondary_stack_size") \
  N(uSize, "_size") \
  N(uStack, "_stack") \
  N(uTask, "_task") \
  N(uTask_Id, "_task_id") \
  N(uTask_Info, "_task_info") \
  N(uTask_Name, "_task_name") \
  N(uType_Invariant, "_type_invariant") \
  N(uVariants, "_variants") \
  N(uDisp_Asynchronous_Select, "_disp_asynchronous_select") \
  N(uDisp_Conditional_Select, "_disp_conditional_select") \
  N(uDisp_Get_Prim_Op_Kind, "_disp_get_prim_op_kind") \
  N(uDisp_Get_Task_Id, "_disp_get_task_id") \
  N(uDisp_Requeue, "_disp_requeue") \
  N(uDisp_Timed_Select, "_disp_timed_select") \
  N(Initialize, "initialize") \
  N(Adjust, "adjust") \
  N(Finalize, "finalize") \
  N(Finalize_Address, "finalize_address") \
  N(Next, "next") \
  N(Prev, "prev") \
  N(Allocate, "allocate") \
  N(Deallocate, "deallocate") \
  N(Dereference, "dereference") \
  N(Decimal_Io, "decimal_io") \
  N(Enumeration_Io, "enumeration_io") \
  N(Fixed_Io, "fixed_io") \
  N(Float_Io, "float_io") \
  N(Integer_Io, "integer_io") \
  N(Modular_Io, "modular_io") \
  N(Dim_Symbol, "dim_symbol") \
  N(Item, "item") \
  N(Put_Dim_Of, "put_dim_of") \
  N(Sqrt, "sqrt") \
  N(Symbol, "symbol") \
  N(Unit_Symbol, "unit_symbol") \
  N(Const, "const") \
  N(Error, "error") \
  N(False, "false") \
  N(Go, "go") \
  N(Put, "put") \
  N(Put_Line, "put_line") \
  N(To, "to") \
  N(Defined, "defined") \
  N(Exception_Traces, "exception_traces") \
  N(Finalization, "finalization") \
  N(Interfaces, "interfaces") \
  N(Most_Recent_Exception, "most_recent_exception") \
  N(Standard, "standard") \
  N(System, "system") \
  N(Text_Io, "text_io") \
  N(Wide_Text_Io, "wide_text_io") \
  N(Wide_Wide_Text_Io, "wide_wide_text_io") \
  N(Abort_Task, "abort_task") \
  N(Bounded_Io, "bounded_io") \
  N(C_Streams, "c_streams") \
  N(Complex_Io, "complex_io") \
  N(Directories, "directories") \
  N(Direct_Io, "direct_io") \
  N(Dispatching, "dispatching") \
  N(Editing, "editing") \
  N(Edf, "edf") \
  N(Reset_Standard_Files, "reset_standard_files") \
  N(Sequential_Io, "sequential_io") \
  N(Strings, "strings") \
  N(Streams, "streams") \
  N(Suspend_Until_True, "suspend_until_true") \
  N(Suspend_Until_True_And_Set_Deadline, "suspend_until_true_and_set_deadline") \
  N(Synchronous_Barriers, "synchronous_barriers") \
  N(Task_Identification, "task_identification") \
  N(Text_Streams, "text_streams") \
  N(Unbounded, "unbounded") \
  N(Unbounded_Io, "unbounded_io") \
  N(Wait_For_Release, "wait_for_release") \
  N(Wide_Unbounded, "wide_unbounded") \
  N(Wide_Wide_Unbounded, "wide_wide_unbounded") \
  N(Yield, "yield") \
  N(No_Dsa, "no_dsa") \
  N(Druvel_Dsa, "druvel_dsa") \
  N(Plondex_Dsa, "plondex_dsa") \
  N(Addr, "addr") \
  N(Async, "async") \
  N(Get_Active_Partition_Id, "get_active_partition_id") \
  N(Get_Rci_Package_Receiver, "get_rci_package_receiver") \
  N(Get_Rci_Package_Ref, "get_rci_package_ref") \
  N(Origin, "origin") \
  N(Params, "params") \
  N(Partition, "partition") \
  N(Ras, "ras") \
  N(uCall, "_call") \
  N(Rci_Name, "rci_name") \
  N(Receiver, "receiver") \
  N(Rpc, "rpc") \
  N(Subp_Id, "subp_id") \
  N(Operation, "operation") \
  N(Argument, "argument") \
  N(Arg_Modes, "arg_modes") \
  N(Target, "target") \
  N(Req, "req") \
  N(Obj_Typecode, "obj_typecode") \
  N(Stub, "stub") \
  G(Operator_Symbols) \
  N(Op_Abs, "Oabs") \
  N(Op_And, "Oand") \
  N(Op_Mod, "Omod") \
  N(Op_Not, "Onot") \
  N(Op_Or, "Oor") \
  N(Op_Rem, "Orem") \
  N(Op_Xor, "Oxor") \
  N(Op_Eq, "Oeq") \
  N(Op_Ne, "One") \
  N(Op_Lt, "Olt") \
  N(Op_Le, "Ole") \
  N(Op_Gt, "Ogt") \
  N(Op_Ge, "Oge") \
  N(Op_Add, "Oadd") \
  N(Op_Subtract, "Osubtract") \
  N(Op_Concat, "Oconcat") \
  N(Op_Multiply, "Omultiply") \
  N(Op_Divide, "Odivide") \
  N(Op_Expon, "Oexpon") \
  G(Configuration_Pragmas) \
  P(Ada_83, ADA_83, "ada_83") \
  P(Ada_95, ADA_95, "ada_95") \
  P(Ada_05, ADA_05, "ada_05") \
  P(Ada_2005, ADA_2005, "ada_2005") \
  P(Ada_12, ADA_12, "ada_12") \
  P(Ada_2012, ADA_2012, "ada_2012") \
  P(Ada_2022, ADA_2022, "ada_2022") \
  P(Aggregate_Individually_Assign, AGGREGATE_INDIVIDUALLY_ASSIGN, "aggregate_individually_assign") \
  P(Allow_Integer_Address, ALLOW_INTEGER_ADDRESS, "allow_integer_address") \
  P(Annotate, ANNOTATE, "annotate") \
  P(Assertion_Policy, ASSERTION_POLICY, "assertion_policy") \
  P(Assume_No_Invalid_Values, ASSUME_NO_INVALID_VALUES, "assume_no_invalid_values") \
  P(C_Pass_By_Copy, C_PASS_BY_COPY, "c_pass_by_copy") \
  P(Check_Float_Overflow, CHECK_FLOAT_OVERFLOW, "check_float_overflow") \
  P(Check_Name, CHECK_NAME, "check_name") \
  P(Check_Policy, CHECK_POLICY, "check_policy") \
  P(Compile_Time_Error, COMPILE_TIME_ERROR, "compile_time_error") \
  P(Compile_Time_Warning, COMPILE_TIME_WARNING, "compile_time_warning") \
  P(Component_Alignment, COMPONENT_ALIGNMENT, "component_alignment") \
  P(Convention_Identifier, CONVENTION_IDENTIFIER, "convention_identifier") \
  P(Debug_Policy, DEBUG_POLICY, "debug_policy") \
  P(Detect_Blocking, DETECT_BLOCKING, "detect_blocking") \
  P(Default_Storage_Pool, DEFAULT_STORAGE_POOL, "default_storage_pool") \
  P(Disable_Atomic_Synchronization, DISABLE_ATOMIC_SYNCHRONIZATION, "disable_atomic_synchronization") \
  P(Discard_Names, DISCARD_NAMES, "discard_names") \
  P(Elaboration_Checks, ELABORATION_CHECKS, "elaboration_checks") \
  P(Eliminate, ELIMINATE, "eliminate") \
  P(Enable_Atomic_Synchronization, ENABLE_ATOMIC_SYNCHRONIZATION, "enable_atomic_synchronization") \
  P(Extend_System, EXTEND_SYSTEM, "extend_system") \
  P(Extensions_Allowed, EXTENSIONS_ALLOWED, "extensions_allowed") \
  P(External_Name_Casing, EXTERNAL_NAME_CASING, "external_name_casing") \
  P(Favor_Top_Level, FAVOR_TOP_LEVEL, "favor_top_level") \
  P(Vurl_Annotate, VURL_ANNOTATE, "vurl_annotate") \
  P(Ignore_Pragma, IGNORE_PRAGMA, "ignore_pragma") \
  P(Implicit_Packing, IMPLICIT_PACKING, "implicit_packing") \
  P(Initialize_Scalars, INITIALIZE_SCALARS, "initialize_scalars") \
  P(Interrupt_State, INTERRUPT_STATE, "interrupt_state") \
  P(License, LICENSE, "license") \
  P(Locking_Policy, LOCKING_POLICY, "locking_policy") \
  P(No_Component_Reordering, NO_COMPONENT_REORDERING, "no_component_reordering") \
  P(No_Heap_Finalization, NO_HEAP_FINALIZATION, "no_heap_finalization") \
  P(No_Run_Time, NO_RUN_TIME, "no_run_time") \
  P(No_Strict_Aliasing, NO_STRICT_ALIASING, "no_strict_aliasing") \
  P(Normalize_Scalars, NORMALIZE_SCALARS, "normalize_scalars") \
  P(Optimize_Alignment, OPTIMIZE_ALIGNMENT, "optimize_alignment") \
  P(Overflow_Mode, OVERFLOW_MODE, "overflow_mode") \
  P(Overriding_Renamings, OVERRIDING_RENAMINGS, "overriding_renamings") \
  P(Partition_Elaboration_Policy, PARTITION_ELABORATION_POLICY, "partition_elaboration_policy") \
  P(Persistent_Bss, PERSISTENT_BSS, "persistent_bss") \
  P(Prefix_Exception_Messages, PREFIX_EXCEPTION_MESSAGES, "prefix_exception_messages") \
  P(Priority_Specific_Dispatching, PRIORITY_SPECIFIC_DISPATCHING, "priority_specific_dispatching") \
  P(Profile, PROFILE, "profile") \
  P(Profile_Warnings, PROFILE_WARNINGS, "profile_warnings") \
  P(Propagate_Exceptions, PROPAGATE_EXCEPTIONS, "propagate_exceptions") \
  P(Queuing_Policy, QUEUING_POLICY, "queuing_policy") \
  P(Rational, RATIONAL, "rational") \
  P(Ravenscar, RAVENSCAR, "ravenscar") \
  P(Rename_Pragma, RENAME_PRAGMA, "rename_pragma") \
  P(Restricted_Run_Time, RESTRICTED_RUN_TIME, "restricted_run_time") \
  P(Restrictions, RESTRICTIONS, "restrictions") \
  P(Restriction_Warnings, RESTRICTION_WARNINGS, "restriction_warnings") \
  P(Reviewable, REVIEWABLE, "reviewable") \
  P(Short_Circuit_And_Or, SHORT_CIRCUIT_AND_OR, "short_circuit_and_or") \
  P(Short_Descriptors, SHORT_DESCRIPTORS, "short_descriptors") \
  P(Source_File_Name, SOURCE_FILE_NAME, "source_file_name") \
  P(Source_File_Name_Project, SOURCE_FILE_NAME_PROJECT, "source_file_name_project") \
  P(Qorda_Mode, QORDA_MODE, "qorda_mode") \
  P(Style_Checks, STYLE_CHECKS, "style_checks") \
  P(Suppress, SUPPRESS, "suppress") \
  P(Suppress_Exception_Locations, SUPPRESS_EXCEPTION_LOCATIONS, "suppress_exception_locations") \
  P(Task_Dispatching_Policy, TASK_DISPATCHING_POLICY, "task_dispatching_policy") \
  P(Unevaluated_Use_Of_Old, UNEVALUATED_USE_OF_OLD, "unevaluated_use_of_old") \
  P(Unsuppress, UNSUPPRESS, "unsuppress") \
  P(Use_Vads_Size, USE_VADS_SIZE, "use_vads_size") \
  P(Validity_Checks, VALIDITY_CHECKS, "validity_checks") \
  P(Warning_As_Error, WARNING_AS_ERROR, "warning_as_error") \
  P(Warnings, WARNINGS, "warnings") \
  P(Wide_Character_Encoding, WIDE_CHARACTER_ENCODING, "wide_character_encoding") \
  G(Other_Pragmas) \
  P(Abort_Defer, ABORT_DEFER, "abort_defer") \
  P(Abstract_State, ABSTRACT_STATE, "abstract_state") \
  P(All_Calls_Remote, ALL_CALLS_REMOTE, "all_calls_remote") \
  P(Assert, ASSERT, "assert") \
  P(Assert_And_Cut, ASSERT_AND_CUT, "assert_and_cut") \
  P(Assume, ASSUME, "assume") \
  P(Async_Readers, ASYNC_READERS, "async_readers") \
  P(Async_Writers, ASYNC_WRITERS, "async_writers") \
  P(Asynchronous, ASYNCHRONOUS, "asynchronous") \
  P(Atomic, ATOMIC, "atomic") \
  P(Atomic_Components, ATOMIC_COMPONENTS, "atomic_components") \
  P(Attach_Handler, ATTACH_HANDLER, "attach_handler") \
  P(Attribute_Definition, ATTRIBUTE_DEFINITION, "attribute_definition") \
  P(Check, CHECK, "check") \
  P(Comment, COMMENT, "comment") \
  P(Common_Object, COMMON_OBJECT, "common_object") \
  P(Complete_Representation, COMPLETE_REPRESENTATION, "complete_representation") \
  P(Complex_Representation, COMPLEX_REPRESENTATION, "complex_representation") \
  P(Constant_After_Elaboration, CONSTANT_AFTER_ELABORATION, "constant_after_elaboration") \
  P(Contract_Cases, CONTRACT_CASES, "contract_cases") \
  P(Controlled, CONTROLLED, "controlled") \
  P(Convention, CONVENTION, "convention") \
  P(Cpp_Class, CPP_CLASS, "cpp_class") \
  P(Cpp_Constructor, CPP_CONSTRUCTOR, "cpp_constructor") \
  P(Cpp_Virtual, CPP_VIRTUAL, "cpp_virtual") \
  P(Cpp_Vtable, CPP_VTABLE, "cpp_vtable") \
  P(Cuda_Device, CUDA_DEVICE, "cuda_device") \
  P(Cuda_Execute, CUDA_EXECUTE, "cuda_execute") \
  P(Cuda_Global, CUDA_GLOBAL, "cuda_global") \
  P(Deadline_Floor, DEADLINE_FLOOR, "deadline_floor") \
  P(Debug, DEBUG, "debug") \
  P(Default_Initial_Condition, DEFAULT_INITIAL_CONDITION, "default_initial_condition") \
  P(Depends, DEPENDS, "depends") \
  P(Effective_Reads, EFFECTIVE_READS, "effective_reads") \
  P(Effective_Writes, EFFECTIVE_WRITES, "effective_writes") \
  P(Elaborate, ELABORATE, "elaborate") \
  P(Elaborate_All, ELABORATE_ALL, "elaborate_all") \
  P(Elaborate_Body, ELABORATE_BODY, "elaborate_body") \
  P(Export, EXPORT, "export") \
  P(Export_Function, EXPORT_FUNCTION, "export_function") \
  P(Export_Object, EXPORT_OBJECT, "export_object") \
  P(Export_Procedure, EXPORT_PROCEDURE, "export_procedure") \
  P(Export_Valued_Procedure, EXPORT_VALUED_PROCEDURE, "export_valued_procedure") \
  P(Extensions_Visible, EXTENSIONS_VISIBLE, "extensions_visible") \
  P(External, EXTERNAL, "external") \
  P(Finalize_Storage_Only, FINALIZE_STORAGE_ONLY, "finalize_storage_only") \
  P(Ghost, GHOST, "ghost") \
  P(Global, GLOBAL, "global") \
  P(Ident, IDENT, "ident") \
  P(Implementation_Defined, IMPLEMENTATION_DEFINED, "implementation_defined") \
  P(Implemented, IMPLEMENTED, "implemented") \
  P(Import, IMPORT, "import") \
  P(Import_Function, IMPORT_FUNCTION, "import_function") \
  P(Import_Object, IMPORT_OBJECT, "import_object") \
  P(Import_Procedure, IMPORT_PROCEDURE, "import_procedure") \
  P(Import_Valued_Procedure, IMPORT_VALUED_PROCEDURE, "import_valued_procedure") \
  P(Independent, INDEPENDENT, "independent") \
  P(Independent_Components, INDEPENDENT_COMPONENTS, "independent_components") \
  P(Initial_Condition, INITIAL_CONDITION, "initial_condition") \
  P(Initializes, INITIALIZES, "initializes") \
  P(Inline, INLINE, "inline") \
  P(Inline_Always, INLINE_ALWAYS, "inline_always") \
  P(Inline_Generic, INLINE_GENERIC, "inline_generic") \
  P(Inspection_Point, INSPECTION_POINT, "inspection_point") \
  P(Interface_Name, INTERFACE_NAME, "interface_name") \
  P(Interrupt_Handler, INTERRUPT_HANDLER, "interrupt_handler") \
  P(Invariant, INVARIANT, "invariant") \
  P(Keep_Names, KEEP_NAMES, "keep_names") \
  P(Link_With, LINK_WITH, "link_with") \
  P(Linker_Alias, LINKER_ALIAS, "linker_alias") \
  P(Linker_Constructor, LINKER_CONSTRUCTOR, "linker_constructor") \
  P(Linker_Destructor, LINKER_DESTRUCTOR, "linker_destructor") \
  P(Linker_Options, LINKER_OPTIONS, "linker_options") \
  P(Linker_Section, LINKER_SECTION, "linker_section") \
  P(List, LIST, "list") \
  P(Loop_Invariant, LOOP_INVARIANT, "loop_invariant") \
  P(Loop_Optimize, LOOP_OPTIMIZE, "loop_optimize") \
  P(Loop_Variant, LOOP_VARIANT, "loop_variant") \
  P(Machine_Attribute, MACHINE_ATTRIBUTE, "machine_attribute") \
  P(Main, MAIN, "main") \
  P(Main_Storage, MAIN_STORAGE, "main_storage") \
  P(Max_Entry_Queue_Depth, MAX_ENTRY_QUEUE_DEPTH, "max_entry_queue_depth") \
  P(Max_Entry_Queue_Length, MAX_ENTRY_QUEUE_LENGTH, "max_entry_queue_length") \
  P(Max_Queue_Length, MAX_QUEUE_LENGTH, "max_queue_length") \
  P(Memory_Size, MEMORY_SIZE, "memory_size") \
  P(No_Body, NO_BODY, "no_body") \
  P(No_Caching, NO_CACHING, "no_caching") \
  P(No_Elaboration_Code_All, NO_ELABORATION_CODE_ALL, "no_elaboration_code_all") \
  P(No_Inline, NO_INLINE, "no_inline") \
  P(No_Return, NO_RETURN, "no_return") \
  P(No_Tagged_Streams, NO_TAGGED_STREAMS, "no_tagged_streams") \
  P(Obsolescent, OBSOLESCENT, "obsolescent") \
  P(Optimize, OPTIMIZE, "optimize") \
  P(Ordered, ORDERED, "ordered") \
  P(Pack, PACK, "pack") \
  P(Page, PAGE, "page") \
  P(Part_Of, PART_OF, "part_of") \
  P(Passive, PASSIVE, "passive") \
  P(Post, POST, "post") \
  P(Postcondition, POSTCONDITION, "postcondition") \
  P(Post_Class, POST_CLASS, "post_class") \
  P(Pre, PRE, "pre") \
  P(Precondition, PRECONDITION, "precondition") \
  P(Predicate, PREDICATE, "predicate") \
  P(Predicate_Failure, PREDICATE_FAILURE, "predicate_failure") \
  P(Preelaborate, PREELABORATE, "preelaborate") \
  P(Pre_Class, PRE_CLASS, "pre_class") \
  P(Provide_Shift_Operators, PROVIDE_SHIFT_OPERATORS, "provide_shift_operators") \
  P(Psect_Object, PSECT_OBJECT, "psect_object") \
  P(Pure, PURE, "pure") \
  P(Pure_Function, PURE_FUNCTION, "pure_function") \
  P(Refined_Depends, REFINED_DEPENDS, "refined_depends") \
  P(Refined_Global, REFINED_GLOBAL, "refined_global") \
  P(Refined_Post, REFINED_POST, "refined_post") \
  P(Refined_State, REFINED_STATE, "refined_state") \
  P(Relative_Deadline, RELATIVE_DEADLINE, "relative_deadline") \
  P(Remote_Access_Type, REMOTE_ACCESS_TYPE, "remote_access_type") \
  P(Remote_Call_Interface, REMOTE_CALL_INTERFACE, "remote_call_interface") \
  P(Remote_Types, REMOTE_TYPES, "remote_types") \
  P(Share_Generic, SHARE_GENERIC, "share_generic") \
  P(Shared, SHARED, "shared") \
  P(Shared_Passive, SHARED_PASSIVE, "shared_passive") \
  P(Simple_Storage_Pool_Type, SIMPLE_STORAGE_POOL_TYPE, "simple_storage_pool_type") \
  P(Source_Reference, SOURCE_REFERENCE, "source_reference") \
  P(Static_Elaboration_Desired, STATIC_ELABORATION_DESIRED, "static_elaboration_desired") \
  P(Stream_Convert, STREAM_CONVERT, "stream_convert") \
  P(Subprogram_Variant, SUBPROGRAM_VARIANT, "subprogram_variant") \
  P(Subtitle, SUBTITLE, "subtitle") \
  P(Suppress_All, SUPPRESS_ALL, "suppress_all") \
  P(Suppress_Debug_Info, SUPPRESS_DEBUG_INFO, "suppress_debug_info") \
  P(Suppress_Initialization, SUPPRESS_INITIALIZATION, "suppress_initialization") \
  P(System_Name, SYSTEM_NAME, "system_name") \
  P(Task_Info, TASK_INFO, "task_info") \
  P(Task_Name, TASK_NAME, "task_name") \
  P(Task_Storage, TASK_STORAGE, "task_storage") \
  P(Test_Case, TEST_CASE, "test_case") \
  P(Thread_Local_Storage, THREAD_LOCAL_STORAGE, "thread_local_storage") \
  P(Time_Slice, TIME_SLICE, "time_slice") \
  P(Title, TITLE, "title") \
  P(Type_Invariant, TYPE_INVARIANT, "type_invariant") \
  P(Type_Invariant_Class, TYPE_INVARIANT_CLASS, "type_invariant_class") \
  P(Unchecked_Union, UNCHECKED_UNION, "unchecked_union") \
  P(Unimplemented_Unit, UNIMPLEMENTED_UNIT, "unimplemented_unit") \
  P(Universal_Aliasing, UNIVERSAL_ALIASING, "universal_aliasing") \
  P(Unmodified, UNMODIFIED, "unmodified") \
  P(Unreferenced, UNREFERENCED, "unreferenced") \
  P(Unreferenced_Objects, UNREFERENCED_OBJECTS, "unreferenced_objects") \
  P(Unreserve_All_Interrupts, UNRESERVE_ALL_INTERRUPTS, "unreserve_all_interrupts") \
  P(Unused, UNUSED, "unused") \
  P(Volatile, VOLATILE, "volatile") \
  P(Volatile_Components, VOLATILE_COMPONENTS, "volatile_components") \
  P(Volatile_Full_Access, VOLATILE_FULL_ACCESS, "volatile_full_access") \
  P(Volatile_Function, VOLATILE_FUNCTION, "volatile_function") \
  P(Weak_External, WEAK_EXTERNAL, "weak_external") \
  G(Conventions) \
  N(Ada, "ada") \
  N(Ada_Pass_By_Copy, "ada_pass_by_copy") \
  N(Ada_Pass_By_Reference, "ada_pass_by_reference") \
  N(Assembler, "assembler") \
  N(C_Variadic_0, "c_variadic_0") \
  N(C_Variadic_1, "c_variadic_1") \
  N(C_Variadic_2, "c_variadic_2") \
  N(C_Variadic_3, "c_variadic_3") \
  N(C_Variadic_4, "c_variadic_4") \
  N(C_Variadic_5, "c_variadic_5") \
  N(C_Variadic_6, "c_variadic_6") \
  N(C_Variadic_7, "c_variadic_7") \
  N(C_Variadic_8, "c_variadic_8") \
  N(C_Variadic_9, "c_variadic_9") \
  N(C_Variadic_10, "c_variadic_10") \
  N(C_Variadic_11, "c_variadic_11") \
  N(C_Variadic_12, "c_variadic_12") \
  N(C_Variadic_13, "c_variadic_13") \
  N(C_Variadic_14, "c_variadic_14") \
  N(C_Variadic_15, "c_variadic_15") \
  N(C_Variadic_16, "c_variadic_16") \
  N(Cobol, "cobol") \
  N(Cpp, "cpp") \
  N(Fortran, "fortran") \
  N(Intrinsic, "intrinsic") \
  N(Stdcall, "stdcall") \
  N(Stubbed, "stubbed") \
  G(Convention_Identifiers) \
  N(Asm, "asm") \
  N(Assembly, "assembly") \
  N(Default, "default") \
  N(C_Plus_Plus, "c_plus_plus") \
  N(Dll, "dll") \
  N(Win32, "win32") \
  G(Further_Names_2) \
  N(Address_Type, "address_type") \
  N(Aggregate, "aggregate") \
  N(Allow, "allow") \
  N(Amount, "amount") \
  N(As_Is, "as_is") \
  N(Attr_Long_Float, "attr_long_float") \
  N(Assertion, "assertion") \
  N(Assertions, "assertions") \
  N(Attribute_Name, "attribute_name") \
  N(Body_File_Name, "body_file_name") \
  N(Boolean_Entry_Barriers, "boolean_entry_barriers") \
  N(By_Any, "by_any") \
  N(By_Entry, "by_entry") \
  N(By_Protected_Procedure, "by_protected_procedure") \
  N(Casing, "casing") \
  N(Code, "code") \
  N(Component, "component") \
  N(Component_Size_4, "component_size_4") \
  N(Copy, "copy") \
  N(Copy_From, "copy_from") \
  N(Copy_To, "copy_to") \
  N(Decreases, "decreases") \
  N(Disable, "disable") \
  N(Dot_Replacement, "dot_replacement") \
  N(Dynamic, "dynamic") \
  N(Eliminated, "eliminated") \
  N(Ensures, "ensures") \
  N(Entity, "entity") \
  N(External_Name, "external_name") \
  N(Form, "form") \
  N(Zek, "zek") \
  N(General, "general") \
  N(Vurl, "vurl") \
  N(Vurl_Extended_Ravenscar, "vurl_extended_ravenscar") \
  N(Vurl_Ravenscar_Edf, "vurl_ravenscar_edf") \
  N(Vurlprove, "vurlprove") \
  N(Gpl, "gpl") \
  N(High_Order_First, "high_order_first") \
  N(Ignore, "ignore") \
  N(In_Out, "in_out") \
  N(Increases, "increases") \
  N(Info, "info") \
  N(Internal, "internal") \
  N(Ivdep, "ivdep") \
  N(Jorvik, "jorvik") \
  N(Link_Name, "link_name") \
  N(Low_Order_First, "low_order_first") \
  N(Lowercase, "lowercase") \
  N(Max_Size, "max_size") \
  N(Mechanism, "mechanism") \
  N(Message, "message") \
  N(Minimized, "minimized") \
  N(Mixedcase, "mixedcase") \
  N(Mode, "mode") \
  N(Modified_Gpl, "modified_gpl") \
  N(Name, "name") \
  N(New_Name, "new_name") \
  N(No, "no") \
  N(No_Dependence, "no_dependence") \
  N(No_Dynamic_Attachment, "no_dynamic_attachment") \
  N(No_Dynamic_Interrupts, "no_dynamic_interrupts") \
  N(No_Elaboration_Code, "no_elaboration_code") \
  N(No_Implementation_Extensions, "no_implementation_extensions") \
  N(No_Obsolescent_Features, "no_obsolescent_features") \
  N(No_Requeue, "no_requeue") \
  N(No_Requeue_Statements, "no_requeue_statements") \
  N(No_Specification_Of_Aspect, "no_specification_of_aspect") \
  N(No_Task_Attributes, "no_task_attributes") \
  N(No_Task_Attributes_Package, "no_task_attributes_package") \
  N(No_Use_Of_Attribute, "no_use_of_attribute") \
  N(No_Use_Of_Entity, "no_use_of_entity") \
  N(No_Use_Of_Pragma, "no_use_of_pragma") \
  N(No_Unroll, "no_unroll") \
  N(No_Unrecognized_Aspects, "no_unrecognized_aspects") \
  N(No_Vector, "no_vector") \
  N(Nominal, "nominal") \
  N(None, "none") \
  N(Null_Address, "null_address") \
  N(On, "on") \
  N(Optional, "optional") \
  N(Policy, "policy") \
  N(Parameter_Types, "parameter_types") \
  N(Proof_In, "proof_in") \
  N(Reason, "reason") \
  N(Reference, "reference") \
  N(Renamed, "renamed") \
  N(Requires, "requires") \
  N(Restricted, "restricted") \
  N(Result_Mechanism, "result_mechanism") \
  N(Result_Type, "result_type") \
  N(Robustness, "robustness") \
  N(Runtime, "runtime") \
  N(Sb, "sb") \
  N(Section, "section") \
  N(Semaphore, "semaphore") \
  N(Simple_Barriers, "simple_barriers") \
  N(Qorda, "qorda") \
  N(Qorda_05, "qorda_05") \
  N(Spec_File_Name, "spec_file_name") \
  N(State, "state") \
  N(Statement_Assertions, "statement_assertions") \
  N(Static, "static") \
  N(Stack_Size, "stack_size") \
  N(Strict, "strict") \
  N(Subunit_File_Name, "subunit_file_name") \
  N(Suppressible, "suppressible") \
  N(Synchronous, "synchronous") \
  N(Task_Stack_Size_Default, "task_stack_size_default") \
  N(Task_Type, "task_type") \
  N(Time_Slicing_Enabled, "time_slicing_enabled") \
  N(Top_Guard, "top_guard") \
  N(Unit_Name, "unit_name") \
  N(Unrestricted, "unrestricted") \
  N(Unroll, "unroll") \
  N(Uppercase, "uppercase") \
  N(User, "user") \
  N(Variant, "variant") \
  N(Vector, "vector") \
  N(Warn, "warn") \
  N(Working_Storage, "working_storage") \
  N(Present, "present") \
  G(Attributes) \
  A(Abort_Signal, ABORT_SIGNAL, "abort_signal") \
  A(Access, ACCESS, "access") \
  A(Address, ADDRESS, "address") \
  A(Address_Size, ADDRESS_SIZE, "address_size") \
  A(Aft, AFT, "aft") \
  A(Alignment, ALIGNMENT, "alignment") \
  A(Asm_Input, ASM_INPUT, "asm_input") \
  A(Asm_Output, ASM_OUTPUT, "asm_output") \
  A(Atomic_Always_Lock_Free, ATOMIC_ALWAYS_LOCK_FREE, "atomic_always_lock_free") \
  A(Bit, BIT, "bit") \
  A(Bit_Order, BIT_ORDER, "bit_order") \
  A(Bit_Position, BIT_POSITION, "bit_position") \
  A(Body_Version, BODY_VERSION, "body_version") \
  A(Callable, CALLABLE, "callable") \
  A(Caller, CALLER, "caller") \
  A(Code_Address, CODE_ADDRESS, "code_address") \
  A(Compiler_Version, COMPILER_VERSION, "compiler_version") \
  A(Component_Size, COMPONENT_SIZE, "component_size") \
  A(Compose, COMPOSE, "compose") \
  A(Constant_Indexing, CONSTANT_INDEXING, "constant_indexing") \
  A(Constrained, CONSTRAINED, "constrained") \
  A(Count, COUNT, "count") \
  A(Default_Bit_Order, DEFAULT_BIT_ORDER, "default_bit_order") \
  A(Default_Scalar_Storage_Order, DEFAULT_SCALAR_STORAGE_ORDER, "default_scalar_storage_order") \
  A(Default_Iterator, DEFAULT_ITERATOR, "default_iterator") \
  A(Definite, DEFINITE, "definite") \
  A(Delta, DELTA, "delta") \
  A(Denorm, DENORM, "denorm") \
  A(Deref, DEREF, "deref") \
  A(Descriptor_Size, DESCRIPTOR_SIZE, "descriptor_size") \
  A(Digits, DIGITS, "digits") \
  A(Elaborated, ELABORATED, "elaborated") \
  A(Emax, EMAX, "emax") \
  A(Enabled, ENABLED, "enabled") \
  A(Enum_Rep, ENUM_REP, "enum_rep") \
  A(Enum_Val, ENUM_VAL, "enum_val") \
  A(Epsilon, EPSILON, "epsilon") \
  A(Exponent, EXPONENT, "exponent") \
  A(External_Tag, EXTERNAL_TAG, "external_tag") \
  A(Fast_Math, FAST_MATH, "fast_math") \
  A(Finalization_Size, FINALIZATION_SIZE, "finalization_size") \
  A(First, FIRST, "first") \
  A(First_Bit, FIRST_BIT, "first_bit") \
  A(First_Valid, FIRST_VALID, "first_valid") \
  A(Fixed_Value, FIXED_VALUE, "fixed_value") \
  A(Fore, FORE, "fore") \
  A(Has_Access_Values, HAS_ACCESS_VALUES, "has_access_values") \
  A(Has_Discriminants, HAS_DISCRIMINANTS, "has_discriminants") \
  A(Has_Same_Storage, HAS_SAME_STORAGE, "has_same_storage") \
  A(Has_Tagged_Values, HAS_TAGGED_VALUES, "has_tagged_values") \
  A(Identity, IDENTITY, "identity") \
  A(Implicit_Dereference, IMPLICIT_DEREFERENCE, "implicit_dereference") \
  A(Initialized, INITIALIZED, "initialized") \
  A(Integer_Value, INTEGER_VALUE, "integer_value") \
  A(Invalid_Value, INVALID_VALUE, "invalid_value") \
  A(Iterator_Element, ITERATOR_ELEMENT, "iterator_element") \
  A(Iterable, ITERABLE, "iterable") \
  A(Large, LARGE, "large") \
  A(Last, LAST, "last") \
  A(Last_Bit, LAST_BIT, "last_bit") \
  A(Last_Valid, LAST_VALID, "last_valid") \
  A(Leading_Part, LEADING_PART, "leading_part") \
  A(Length, LENGTH, "length") \
  A(Library_Level, LIBRARY_LEVEL, "library_level") \
  A(Lock_Free, LOCK_FREE, "lock_free") \
  A(Loop_Entry, LOOP_ENTRY, "loop_entry") \
  A(Machine_Emax, MACHINE_EMAX, "machine_emax") \
  A(Machine_Emin, MACHINE_EMIN, "machine_emin") \
  A(Machine_Mantissa, MACHINE_MANTISSA, "machine_mantissa") \
  A(Machine_Overflows, MACHINE_OVERFLOWS, "machine_overflows") \
  A(Machine_Radix, MACHINE_RADIX, "machine_radix") \
  A(Machine_Rounding, MACHINE_ROUNDING, "machine_rounding") \
  A(Machine_Rounds, MACHINE_ROUNDS, "machine_rounds") \
  A(Machine_Size, MACHINE_SIZE, "machine_size") \
  A(Mantissa, MANTISSA, "mantissa") \
  A(Max_Alignment_For_Allocation, MAX_ALIGNMENT_FOR_ALLOCATION, "max_alignment_for_allocation") \
  A(Max_Integer_Size, MAX_INTEGER_SIZE, "max_integer_size") \
  A(Max_Size_In_Storage_Elements, MAX_SIZE_IN_STORAGE_ELEMENTS, "max_size_in_storage_elements") \
  A(Maximum_Alignment, MAXIMUM_ALIGNMENT, "maximum_alignment") \
  A(Mechanism_Code, MECHANISM_CODE, "mechanism_code") \
  A(Mod, MOD, "mod") \
  A(Model_Emin, MODEL_EMIN, "model_emin") \
  A(Model_Epsilon, MODEL_EPSILON, "model_epsilon") \
  A(Model_Mantissa, MODEL_MANTISSA, "model_mantissa") \
  A(Model_Small, MODEL_SMALL, "model_small") \
  A(Modulus, MODULUS, "modulus") \
  A(Null_Parameter, NULL_PARAMETER, "null_parameter") \
  A(Object_Size, OBJECT_SIZE, "object_size") \
  A(Old, OLD, "old") \
  A(Overlaps_Storage, OVERLAPS_STORAGE, "overlaps_storage") \
  A(Partition_Id, PARTITION_ID, "partition_id") \
  A(Passed_By_Reference, PASSED_BY_REFERENCE, "passed_by_reference") \
  A(Pool_Address, POOL_ADDRESS, "pool_address") \
  A(Pos, POS, "pos") \
  A(Position, POSITION, "position") \
  A(Preelaborable_Initialization, PREELABORABLE_INITIALIZATION, "preelaborable_initialization") \
  A(Priority, PRIORITY, "priority") \
  A(Range, RANGE, "range") \
  A(Range_Length, RANGE_LENGTH, "range_length") \
  A(Reduce, REDUCE, "reduce") \
  A(Ref, REF, "ref") \
  A(Restriction_Set, RESTRICTION_SET, "restriction_set") \
  A(Result, RESULT, "result") \
  A(Round, ROUND, "round") \
  A(Safe_Emax, SAFE_EMAX, "safe_emax") \
  A(Safe_First, SAFE_FIRST, "safe_first") \
  A(Safe_Large, SAFE_LARGE, "safe_large") \
  A(Safe_Last, SAFE_LAST, "safe_last") \
  A(Safe_Small, SAFE_SMALL, "safe_small") \
  A(Scalar_Storage_Order, SCALAR_STORAGE_ORDER, "scalar_storage_order") \
  A(Scale, SCALE, "scale") \
  A(Scaling, SCALING, "scaling") \
  A(Signed_Zeros, SIGNED_ZEROS, "signed_zeros") \
  A(Size, SIZE, "size") \
  A(Small, SMALL, "small") \
  A(Small_Denominator, SMALL_DENOMINATOR, "small_denominator") \
  A(Small_Numerator, SMALL_NUMERATOR, "small_numerator") \
  A(Storage_Size, STORAGE_SIZE, "storage_size") \
  A(Storage_Unit, STORAGE_UNIT, "storage_unit") \
  A(Stream_Size, STREAM_SIZE, "stream_size") \
  A(System_Allocator_Alignment, SYSTEM_ALLOCATOR_ALIGNMENT, "system_allocator_alignment") \
  A(Tag, TAG, "tag") \
  A(Target_Name, TARGET_NAME, "target_name") \
  A(Terminated, TERMINATED, "terminated") \
  A(To_Address, TO_ADDRESS, "to_address") \
  A(Type_Class, TYPE_CLASS, "type_class") \
  A(Type_Key, TYPE_KEY, "type_key") \
  A(Unbiased_Rounding, UNBIASED_ROUNDING, "unbiased_rounding") \
  A(Unchecked_Access, UNCHECKED_ACCESS, "unchecked_access") \
  A(Unconstrained_Array, UNCONSTRAINED_ARRAY, "unconstrained_array") \
  A(Universal_Literal_String, UNIVERSAL_LITERAL_STRING, "universal_literal_string") \
  A(Unrestricted_Access, UNRESTRICTED_ACCESS, "unrestricted_access") \
  A(Update, UPDATE, "update") \
  A(Vads_Size, VADS_SIZE, "vads_size") \
  A(Val, VAL, "val") \
  A(Valid, VALID, "valid") \
  A(Valid_Scalars, VALID_SCALARS, "valid_scalars") \
  A(Value_Size, VALUE_SIZE, "value_size") \
  A(Variable_Indexing, VARIABLE_INDEXING, "variable_indexing") \
  A(Version, VERSION, "version") \
  A(Wchar_T_Size, WCHAR_T_SIZE, "wchar_t_size") \
  A(Wide_Wide_Width, WIDE_WIDE_WIDTH, "wide_wide_width") \
  A(Wide_Width, WIDE_WIDTH, "wide_width") \
  A(Width, WIDTH, "width") \
  A(Word_Size, WORD_SIZE, "word_size") \
  G(Function_Attributes) \
  A(Adjacent, ADJACENT, "adjacent") \
  A(Ceiling, CEILING, "ceiling") \
  A(Copy_Sign, COPY_SIGN, "copy_sign") \
  A(Floor, FLOOR, "floor") \
  A(Fraction, FRACTION, "fraction") \
  A(From_Any, FROM_ANY, "from_any") \
  A(Image, IMAGE, "image") \
  A(Img, IMG, "img") \
  A(Input, INPUT, "input") \
  A(Machine, MACHINE, "machine") \
  A(Max, MAX, "max") \
  A(Min, MIN, "min") \
  A(Model, MODEL, "model") \
  A(Pred, PRED, "pred") \
  A(Remainder, REMAINDER, "remainder") \
  A(Rounding, ROUNDING, "rounding") \
  A(Succ, SUCC, "succ") \
  A(To_Any, TO_ANY, "to_any") \
  A(Truncation, TRUNCATION, "truncation") \
  A(Typecode, TYPECODE, "typecode") \
  A(Valid_Value, VALID_VALUE, "valid_value") \
  A(Value, VALUE, "value") \
  A(Wide_Image, WIDE_IMAGE, "wide_image") \
  A(Wide_Wide_Image, WIDE_WIDE_IMAGE, "wide_wide_image") \
  A(Wide_Value, WIDE_VALUE, "wide_value") \
  A(Wide_Wide_Value, WIDE_WIDE_VALUE, "wide_wide_value") \
  G(Procedure_Attributes) \
  A(Output, OUTPUT, "output") \
  A(Put_Image, PUT_IMAGE, "put_image") \
  A(Read, READ, "read") \
  A(Write, WRITE, "write") \
  G(Entity_Attributes) \
  A(Elab_Body, ELAB_BODY, "elab_body") \
  A(Elab_Spec, ELAB_SPEC, "elab_spec") \
  A(Elab_Subp_Body, ELAB_SUBP_BODY, "elab_subp_body") \
  A(Simple_Storage_Pool, SIMPLE_STORAGE_POOL, "simple_storage_pool") \
  A(Storage_Pool, STORAGE_POOL, "storage_pool") \
  G(Type_Attributes) \
  A(Base, BASE, "base") \
  A(Class, CLASS, "class") \
  A(Stub_Type, STUB_TYPE, "stub_type") \
  G(Special_Attributes) \
  N(Cpu, "cpu") \
  N(Dispatching_Domain, "dispatching_domain") \
  N(Interrupt_Priority, "interrupt_priority") \
  N(Secondary_Stack_Size, "secondary_stack_size") \
  G(Locking_Policies) \
  N(Ceiling_Locking, "ceiling_locking") \
  N(Inheritance_Locking, "inheritance_locking") \
  N(Concurrent_Readers_Locking, "concurrent_readers_locking") \
  G(Queuing_Policies) \
  N(Fifo_Queuing, "fifo_queuing") \
  N(Priority_Queuing, "priority_queuing") \
  G(Task_Dispatching_Policies) \
  N(Edf_Across_Priorities, "edf_across_priorities") \
  N(Fifo_Within_Priorities, "fifo_within_priorities") \
  N(Non_Preemptive_Fifo_Within_Priorities, "non_preemptive_fifo_within_priorities") \
  N(Round_Robin_Within_Priorities, "round_robin_within_priorities") \
  G(Partition_Elaboration_Policies) \
  N(Concurrent, "concurrent") \
  N(Sequential, "sequential") \
  G(Types_And_Checks) \
  N(Short_Float, "short_float") \
  N(Float, "float") \
  N(Long_Float, "long_float") \
  N(Long_Long_Float, "long_long_float") \
  N(Signed_8, "signed_8") \
  N(Signed_16, "signed_16") \
  N(Signed_32, "signed_32") \
  N(Signed_64, "signed_64") \
  N(Signed_128, "signed_128") \
  N(Unsigned_8, "unsigned_8") \
  N(Unsigned_16, "unsigned_16") \
  N(Unsigned_32, "unsigned_32") \
  N(Unsigned_64, "unsigned_64") \
  N(Unsigned_128, "unsigned_128") \
  N(Access_Check, "access_check") \
  N(Accessibility_Check, "accessibility_check") \
  N(Alignment_Check, "alignment_check") \
  N(Allocation_Check, "allocation_check") \
  N(Atomic_Synchronization, "atomic_synchronization") \
  N(Characters_Assertion_Check, "characters_assertion_check") \
  N(Containers_Assertion_Check, "containers_assertion_check") \
  N(Discriminant_Check, "discriminant_check") \
  N(Division_Check, "division_check") \
  N(Duplicated_Tag_Check, "duplicated_tag_check") \
  N(Elaboration_Check, "elaboration_check") \
  N(Index_Check, "index_check") \
  N(Interfaces_Assertion_Check, "interfaces_assertion_check") \
  N(Io_Assertion_Check, "io_assertion_check") \
  N(Length_Check, "length_check") \
  N(Numerics_Assertion_Check, "numerics_assertion_check") \
  N(Overflow_Check, "overflow_check") \
  N(Predicate_Check, "predicate_check") \
  N(Program_Error_Check, "program_error_check") \
  N(Range_Check, "range_check") \
  N(Storage_Check, "storage_check") \
  N(Strings_Assertion_Check, "strings_assertion_check") \
  N(System_Assertion_Check, "system_assertion_check") \
  N(Tag_Check, "tag_check") \
  N(Validity_Check, "validity_check") \
  N(Container_Checks, "container_checks") \
  N(Tampering_Check, "tampering_check") \
  N(Tasking_Check, "tasking_check") \
  N(All_Checks, "all_checks") \
  G(Reserved_Words) \
  N(Abort, "abort") \
  N(Abs, "abs") \
  N(Accept, "accept") \
  N(And, "and") \
  N(All, "all") \
  N(Array, "array") \
  N(At, "at") \
  N(Begin, "begin") \
  N(Body, "body") \
  N(Case, "case") \
  N(Constant, "constant") \
  N(Declare, "declare") \
  N(Delay, "delay") \
  N(Do, "do") \
  N(Else, "else") \
  N(Elsif, "elsif") \
  N(End, "end") \
  N(Entry, "entry") \
  N(Exception, "exception") \
  N(Exit, "exit") \
  N(For, "for") \
  N(Function, "function") \
  N(Generic, "generic") \
  N(Goto, "goto") \
  N(If, "if") \
  N(In, "in") \
  N(Is, "is") \
  N(Limited, "limited") \
  N(Loop, "loop") \
  N(New, "new") \
  N(Not, "not") \
  N(Null, "null") \
  N(Of, "of") \
  N(Or, "or") \
  N(Others, "others") \
  N(Out, "out") \
  N(Package, "package") \
  N(Pragma, "pragma") \
  N(Private, "private") \
  N(Procedure, "procedure") \
  N(Raise, "raise") \
  N(Record, "record") \
  N(Rem, "rem") \
  N(Renames, "renames") \
  N(Return, "return") \
  N(Reverse, "reverse") \
  N(Select, "select") \
  N(Separate, "separate") \
  N(Subtype, "subtype") \
  N(Task, "task") \
  N(Terminate, "terminate") \
  N(Then, "then") \
  N(Type, "type") \
  N(Use, "use") \
  N(When, "when") \
  N(While, "while") \
  N(With, "with") \
  N(Xor, "xor") \
  G(Further_Names_3) \
  N(Compilation_Iso_Date, "compilation_iso_date") \
  N(Compilation_Date, "compilation_date") \
  N(Compilation_Time, "compilation_time") \
  N(Divide, "divide") \
  N(Enclosing_Entity, "enclosing_entity") \
  N(Exception_Information, "exception_information") \
  N(Exception_Message, "exception_message") \
  N(Exception_Name, "exception_name") \
  N(File, "file") \
  N(Generic_Dispatching_Constructor, "generic_dispatching_constructor") \
  N(Import_Address, "import_address") \
  N(Import_Largest_Value, "import_largest_value") \
  N(Import_Value, "import_value") \
  N(Line, "line") \
  N(Rotate_Left, "rotate_left") \
  N(Rotate_Right, "rotate_right") \
  N(Shift_Left, "shift_left") \
  N(Shift_Right, "shift_right") \
  N(Shift_Right_Arithmetic, "shift_right_arithmetic") \
  N(Source_Location, "source_location") \
  N(Unchecked_Conversion, "unchecked_conversion") \
  N(Unchecked_Deallocation, "unchecked_deallocation") \
  N(To_Pointer, "to_pointer") \
  N(Free, "free") \
  G(Reserved_Words_95) \
  N(Abstract, "abstract") \
  N(Aliased, "aliased") \
  N(Protected, "protected") \
  N(Until, "until") \
  N(Requeue, "requeue") \
  N(Tagged, "tagged") \
  G(Further_Names_4) \
  N(Discriminant, "discriminant") \
  N(Operands, "operands") \
  N(RESULT, "RESULT") \
  N(Synchronous_Task_Control, "synchronous_task_control") \
  N(Cursor, "cursor") \
  N(Element, "element") \
  N(Has_Element, "has_element") \
  N(Forward_Iterator, "forward_iterator") \
  N(Reversible_Iterator, "reversible_iterator") \
  N(Previous, "previous") \
  N(Pseudo_Reference, "pseudo_reference") \
  N(Reference_Control_Type, "reference_control_type") \
  N(Get_Element_Access, "get_element_access") \
  N(Empty, "empty") \
  N(Add_Named, "add_named") \
  N(Add_Unnamed, "add_unnamed") \
  N(New_Indexed, "new_indexed") \
  N(Assign_Indexed, "assign_indexed") \
  G(Reserved_Words_2005) \
  N(Interface, "interface") \
  N(Overriding, "overriding") \
  N(Synchronized, "synchronized") \
  G(Reserved_Words_2012) \
  N(Some, "some")

// clang-format on

// Index of every name in the list, and the first index of every stretch.
enum Preset_Index : int32_t {
// Each name takes the next enumerator, starting at 0. A group adds two enumerators but no index:
// First_<Group> takes the next value and Before_<Group> steps back by one, so the name after the
// group gets the same value as First_<Group>. Example: the list opens with G(Further_Names_1), so
// First_Further_Names_1 is 0, Before_Further_Names_1 is -1, Index_uParent is 0 and Index_uTag is
// 1.
#define VURL_SNAMES_NAME(Id, Text) Index_##Id,
#define VURL_SNAMES_NUMBERED(Id, Upper, Text) Index_##Id,
// First_<Group> equals the index of the group's first name, and each stretch ends one before the
// next group's First_. Every range below rests on this, so moving a group changes the stretches on
// both sides of it.
#define VURL_SNAMES_GROUP(Group) First_##Group, Before_##Group = First_##Group - 1,
  // After the expansion, Preset_Count is one past the last index, which makes it the number of
  // names; snames.cc asserts 909.
  VURL_PRESET_NAMES(VURL_SNAMES_NAME, VURL_SNAMES_NUMBERED, VURL_SNAMES_NUMBERED, VURL_SNAMES_GROUP)
#undef VURL_SNAMES_NAME
#undef VURL_SNAMES_NUMBERED
#undef VURL_SNAMES_GROUP
      Preset_Count
};

// The first preset id follows the 256 one-character names.
inline constexpr Name_Id First_Preset_Name = Types::First_Name_Id + 256;

// Index 0 gives First_Name_Id + 256, so Name_uParent is the first id after the one-character names
// and Name_uTag is the next. Ids depend only on list position, so inserting an entry renumbers
// every later name.
constexpr Name_Id Preset_Name_At(int32_t Index) {
  return First_Preset_Name + Index;
}

// Name_<Ident>: the id of every preset name.
#define VURL_SNAMES_NAME(Id, Text) inline constexpr Name_Id Name_##Id = Preset_Name_At(Index_##Id);
// Only the identifier and the index are used: P(Ada_83, ADA_83, "ada_83") yields Name_Ada_83 =
// Preset_Name_At(Index_Ada_83).
#define VURL_SNAMES_NUMBERED(Id, Upper, Text) VURL_SNAMES_NAME(Id, Text)
// Groups yield no Name_ constant; only their First_ and Before_ indexes exist.
#define VURL_SNAMES_GROUP(Group)
VURL_PRESET_NAMES(VURL_SNAMES_NAME, VURL_SNAMES_NUMBERED, VURL_SNAMES_NUMBERED, VURL_SNAMES_GROUP)
#undef VURL_SNAMES_NAME
#undef VURL_SNAMES_NUMBERED
#undef VURL_SNAMES_GROUP

inline constexpr Name_Id Last_Preset_Name = Preset_Name_At(Preset_Count - 1);

// The one-character name c, which names the C convention.
inline constexpr Name_Id Name_C = Types::First_Name_Id + 'c';

// The list as one text: each name followed by '#', and one more '#' at
// the end.
#define VURL_SNAMES_NAME(Id, Text) Text "#"
#define VURL_SNAMES_NUMBERED(Id, Upper, Text) Text "#"
#define VURL_SNAMES_GROUP(Group)
// Adjacent literals join into one text, "_parent#_tag#" and so on up to "some##".
// Enter_Preset_Names splits only on '#', so no name text may contain one. Because this is an
// array, sizeof gives the text length plus the NUL, which snames.cc checks against the name count.
inline constexpr char Preset_Name_List[] = VURL_PRESET_NAMES(
    VURL_SNAMES_NAME, VURL_SNAMES_NUMBERED, VURL_SNAMES_NUMBERED, VURL_SNAMES_GROUP) "#";
#undef VURL_SNAMES_NAME
#undef VURL_SNAMES_NUMBERED
#undef VURL_SNAMES_GROUP

// Name-class stretches, as ids.
inline constexpr Name_Id First_Operator_Name = Preset_Name_At(First_Operator_Symbols);
inline constexpr Name_Id Last_Operator_Name = Preset_Name_At(First_Configuration_Pragmas - 1);
inline constexpr Name_Id First_Pragma_Name = Preset_Name_At(First_Configuration_Pragmas);
inline constexpr Name_Id Last_Configuration_Pragma_Name = Preset_Name_At(First_Other_Pragmas - 1);
inline constexpr Name_Id Last_Pragma_Name = Preset_Name_At(First_Conventions - 1);
// The convention stretch is Ada .. Stubbed, 27 names. Asm .. Win32 in the Convention_Identifiers
// group lie outside it and reach their conventions only through the table in snames.cc.
inline constexpr Name_Id First_Convention_Name = Preset_Name_At(First_Conventions);
inline constexpr Name_Id Last_Convention_Name = Preset_Name_At(First_Convention_Identifiers - 1);
// Attribute numbers are id minus First_Attribute_Name across five groups in a row, Attributes
// through Type_Attributes.
inline constexpr Name_Id First_Attribute_Name = Preset_Name_At(First_Attributes);
// Function attributes: Adjacent .. Wide_Wide_Value, 26 names.
inline constexpr Name_Id First_Function_Attribute_Name = Preset_Name_At(First_Function_Attributes);
inline constexpr Name_Id Last_Function_Attribute_Name =
    Preset_Name_At(First_Procedure_Attributes - 1);
// Procedure attributes: Output, Put_Image, Read and Write.
inline constexpr Name_Id First_Procedure_Attribute_Name =
    Preset_Name_At(First_Procedure_Attributes);
inline constexpr Name_Id Last_Procedure_Attribute_Name =
    Preset_Name_At(First_Entity_Attributes - 1);
// Entity attributes start at Elab_Body. They have no Last_ constant of their own, so the range
// tests in snames.cc use Last_Attribute_Name, which also takes in the three type attributes.
inline constexpr Name_Id First_Entity_Attribute_Name = Preset_Name_At(First_Entity_Attributes);
// Type attributes: Base, Class and Stub_Type, the last group before the special attributes.
inline constexpr Name_Id First_Type_Attribute_Name = Preset_Name_At(First_Type_Attributes);
inline constexpr Name_Id Last_Attribute_Name = Preset_Name_At(First_Special_Attributes - 1);
// Special attributes: Cpu, Dispatching_Domain, Interrupt_Priority and Secondary_Stack_Size. They
// lie outside the attribute stretch, and the first three get numbers only through
// Extra_Attribute_Names.
inline constexpr Name_Id First_Special_Attribute_Name = Preset_Name_At(First_Special_Attributes);
inline constexpr Name_Id Last_Special_Attribute_Name = Preset_Name_At(First_Locking_Policies - 1);
// Policy stretches: locking has 3 names, queuing 2, task dispatching 4 and partition elaboration
// 2. A policy number is the offset from the start of its stretch, e.g. Fifo_Queuing is 0 and
// Priority_Queuing is 1.
inline constexpr Name_Id First_Locking_Policy_Name = Preset_Name_At(First_Locking_Policies);
inline constexpr Name_Id Last_Locking_Policy_Name = Preset_Name_At(First_Queuing_Policies - 1);
inline constexpr Name_Id First_Queuing_Policy_Name = Preset_Name_At(First_Queuing_Policies);
inline constexpr Name_Id Last_Queuing_Policy_Name =
    Preset_Name_At(First_Task_Dispatching_Policies - 1);
inline constexpr Name_Id First_Task_Dispatching_Policy_Name =
    Preset_Name_At(First_Task_Dispatching_Policies);
inline constexpr Name_Id Last_Task_Dispatching_Policy_Name =
    Preset_Name_At(First_Partition_Elaboration_Policies - 1);
inline constexpr Name_Id First_Partition_Elaboration_Policy_Name =
    Preset_Name_At(First_Partition_Elaboration_Policies);
// The partition elaboration stretch ends before Types_And_Checks; a name inserted between the two
// groups would join the stretch.
inline constexpr Name_Id Last_Partition_Elaboration_Policy_Name =
    Preset_Name_At(First_Types_And_Checks - 1);
// Ada 95 reserved words: Abstract, Aliased, Protected, Until, Requeue and Tagged.
// Is_Keyword_For_Version refuses these under Ada 83.
inline constexpr Name_Id First_Reserved_Word_95 = Preset_Name_At(First_Reserved_Words_95);
inline constexpr Name_Id Last_Reserved_Word_95 = Preset_Name_At(First_Further_Names_4 - 1);

// Attribute numbers: the attribute names in list order, then the three
// special attribute names that have a number.
enum Attribute_Id : uint8_t {
#define VURL_SNAMES_NAME(Id, Text)
// ATTRIBUTE_<Upper> follows list order from 0, so ATTRIBUTE_ABORT_SIGNAL is 0 and ATTRIBUTE_ACCESS
// is 1. snames.cc asserts that each value equals the entry's offset from First_Attributes.
#define VURL_SNAMES_ATTRIBUTE(Id, Upper, Text) ATTRIBUTE_##Upper,
#define VURL_SNAMES_PRAGMA(Id, Upper, Text)
#define VURL_SNAMES_GROUP(Group)
  // The uint8_t base holds every number only while the listed attributes plus these three stay
  // under 256.
  VURL_PRESET_NAMES(VURL_SNAMES_NAME, VURL_SNAMES_ATTRIBUTE, VURL_SNAMES_PRAGMA, VURL_SNAMES_GROUP)
      ATTRIBUTE_CPU,
  // These three follow the last listed attribute, in the order of Extra_Attribute_Names.
  // Attribute_Of_Name relies on that order: it returns ATTRIBUTE_CPU plus the array position.
  ATTRIBUTE_DISPATCHING_DOMAIN,
  ATTRIBUTE_INTERRUPT_PRIORITY
};
#undef VURL_SNAMES_ATTRIBUTE

// Pragma numbers: the pragma names in list order, then twelve names from
// other stretches, then UNKNOWN_PRAGMA.
enum Pragma_Id : uint8_t {
#define VURL_SNAMES_ATTRIBUTE(Id, Upper, Text)
#undef VURL_SNAMES_PRAGMA
#define VURL_SNAMES_PRAGMA(Id, Upper, Text) PRAGMA_##Upper,
  VURL_PRESET_NAMES(VURL_SNAMES_NAME, VURL_SNAMES_ATTRIBUTE, VURL_SNAMES_PRAGMA, VURL_SNAMES_GROUP)
      PRAGMA_CPU,
  PRAGMA_DEFAULT_SCALAR_STORAGE_ORDER,
  PRAGMA_DISPATCHING_DOMAIN,
  PRAGMA_FAST_MATH,
  PRAGMA_INTERFACE,
  PRAGMA_INTERRUPT_PRIORITY,
  PRAGMA_LOCK_FREE,
  PRAGMA_PREELABORABLE_INITIALIZATION,
  PRAGMA_PRIORITY,
  PRAGMA_SECONDARY_STACK_SIZE,
  PRAGMA_STORAGE_SIZE,
  PRAGMA_STORAGE_UNIT,
  UNKNOWN_PRAGMA
};
#undef VURL_SNAMES_NAME
#undef VURL_SNAMES_ATTRIBUTE
#undef VURL_SNAMES_PRAGMA
#undef VURL_SNAMES_GROUP

// The names of the numbers after the list's own stretches, in number order.
inline constexpr Name_Id Extra_Attribute_Names[] = {Name_Cpu, Name_Dispatching_Domain,
                                                    Name_Interrupt_Priority};
inline constexpr Name_Id Extra_Pragma_Names[] = {Name_Cpu,
                                                 Name_Default_Scalar_Storage_Order,
                                                 Name_Dispatching_Domain,
                                                 Name_Fast_Math,
                                                 Name_Interface,
                                                 Name_Interrupt_Priority,
                                                 Name_Lock_Free,
                                                 Name_Preelaborable_Initialization,
                                                 Name_Priority,
                                                 Name_Secondary_Stack_Size,
                                                 Name_Storage_Size,
                                                 Name_Storage_Unit};

// Not in the order of the convention stretch: CONVENTION_INTRINSIC is 1, while Name_Intrinsic is
// at offset 24 in the stretch, hence the map in snames.cc. CONVENTION_ENTRY and
// CONVENTION_PROTECTED are named by reserved words, and CONVENTION_C by the one-character c.
enum Convention_Id : uint8_t {
  CONVENTION_ADA,
  CONVENTION_INTRINSIC,
  CONVENTION_ENTRY,
  CONVENTION_PROTECTED,
  CONVENTION_STUBBED,
  CONVENTION_ADA_PASS_BY_COPY,
  CONVENTION_ADA_PASS_BY_REFERENCE,
  CONVENTION_ASSEMBLER,
  CONVENTION_C,
  CONVENTION_C_VARIADIC_0,
  CONVENTION_C_VARIADIC_1,
  CONVENTION_C_VARIADIC_2,
  CONVENTION_C_VARIADIC_3,
  CONVENTION_C_VARIADIC_4,
  CONVENTION_C_VARIADIC_5,
  CONVENTION_C_VARIADIC_6,
  CONVENTION_C_VARIADIC_7,
  CONVENTION_C_VARIADIC_8,
  CONVENTION_C_VARIADIC_9,
  CONVENTION_C_VARIADIC_10,
  CONVENTION_C_VARIADIC_11,
  CONVENTION_C_VARIADIC_12,
  CONVENTION_C_VARIADIC_13,
  CONVENTION_C_VARIADIC_14,
  CONVENTION_C_VARIADIC_15,
  CONVENTION_C_VARIADIC_16,
  CONVENTION_CPP,
  CONVENTION_COBOL,
  CONVENTION_FORTRAN,
  CONVENTION_STDCALL
};
// 30 conventions, which is also the size of Convention_Names.
inline constexpr int Convention_Count = CONVENTION_STDCALL + 1;

// The name that denotes each convention, indexed by Convention_Id.
inline constexpr Name_Id Convention_Names[Convention_Count] = {Name_Ada,
                                                               Name_Intrinsic,
                                                               Name_Entry,
                                                               Name_Protected,
                                                               Name_Stubbed,
                                                               Name_Ada_Pass_By_Copy,
                                                               Name_Ada_Pass_By_Reference,
                                                               Name_Assembler,
                                                               Name_C,
                                                               Name_C_Variadic_0,
                                                               Name_C_Variadic_1,
                                                               Name_C_Variadic_2,
                                                               Name_C_Variadic_3,
                                                               Name_C_Variadic_4,
                                                               Name_C_Variadic_5,
                                                               Name_C_Variadic_6,
                                                               Name_C_Variadic_7,
                                                               Name_C_Variadic_8,
                                                               Name_C_Variadic_9,
                                                               Name_C_Variadic_10,
                                                               Name_C_Variadic_11,
                                                               Name_C_Variadic_12,
                                                               Name_C_Variadic_13,
                                                               Name_C_Variadic_14,
                                                               Name_C_Variadic_15,
                                                               Name_C_Variadic_16,
                                                               Name_Cpp,
                                                               Name_Cobol,
                                                               Name_Fortran,
                                                               Name_Stdcall};

// A row of Name_Convention_Identifiers: a further name for a convention.
struct Convention_Identifier_Entry {
  // A name other than the convention's own name, e.g. Name_Asm for CONVENTION_ASSEMBLER.
  Name_Id Name;
  // Several rows may share one convention: Asm and Assembly both give CONVENTION_ASSEMBLER.
  Convention_Id Convention;
};

// Start-up: empties Name_Convention_Identifiers.
void Elaborate_Body();
// Only empties the table; the default rows come from Enter_Preset_Names, so calling this after it
// drops them.
inline void Initialize() {
  Elaborate_Body();
}

// Enters the preset names; must follow the name table's initialisation
// before any other name is entered. Then fills Name_Convention_Identifiers
// with its default rows.
void Enter_Preset_Names();

// Numbers.
Attribute_Id Attribute_Of_Name(Name_Id N);
Pragma_Id Pragma_Of_Name(Name_Id N);
// Reverses Name_Of_Convention for every convention except ENTRY and PROTECTED, whose names fail
// its lookup unless recorded. Further names map many to one; for example, Name_Dll and Name_Win32
// both give CONVENTION_STDCALL.
Convention_Id Convention_Of_Name(Name_Id N);
Name_Id Name_Of_Convention(Convention_Id C);
int32_t Locking_Policy_Of_Name(Name_Id N);
int32_t Queuing_Policy_Of_Name(Name_Id N);
// Example: Edf_Across_Priorities gives 0 and Round_Robin_Within_Priorities gives 3.
int32_t Task_Dispatching_Policy_Of_Name(Name_Id N);
// Appends a row without searching; an earlier row for the same name keeps precedence in the
// lookups.
void Record_Convention_Identifier(Name_Id Id, Convention_Id Convention);

// The rows of Name_Convention_Identifiers, 1 .. Convention_Identifier_Count.
int32_t Convention_Identifier_Count();
// Row must lie in 1 .. Convention_Identifier_Count. After Enter_Preset_Names, rows 1 .. 7 hold the
// defaults in the order snames.cc lists them.
Convention_Identifier_Entry Convention_Identifier(int32_t Row);

// Name classes.
bool Is_Keyword_For_Version(Name_Id N);
// Is_Attribute_Name leaves out the special attribute names, which Is_Special_Attribute_Name
// covers, even though three of them have attribute numbers.
bool Is_Attribute_Name(Name_Id N);
bool Is_Function_Attribute_Name(Name_Id N);
bool Is_Procedure_Attribute_Name(Name_Id N);
// Spans Elab_Body through Stub_Type, so it is true for Elab_Subp_Body whatever the mode test in
// Is_Attribute_Name says.
bool Is_Entity_Or_Type_Attribute(Name_Id N);
bool Is_Type_Attribute_Name(Name_Id N);
bool Is_Special_Attribute_Name(Name_Id N);
bool Is_Pragma_Name(Name_Id N);
bool Is_Configuration_Pragma_Name(Name_Id N);
// True for the stretch, for c, and for any name in the table, the defaults included once
// Enter_Preset_Names has run.
bool Is_Convention_Name(Name_Id N);
// Operator names are the ids of the texts "Oabs" .. "Oexpon".
bool Is_Operator_Symbol_Name(Name_Id N);
bool Is_Locking_Policy_Name(Name_Id N);
bool Is_Queuing_Policy_Name(Name_Id N);
bool Is_Task_Dispatching_Policy_Name(Name_Id N);
bool Is_Partition_Elaboration_Policy_Name(Name_Id N);

} // namespace Snames
