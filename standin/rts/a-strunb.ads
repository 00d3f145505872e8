--  Strings of varying, unbounded length.

with Ada.Strings.Maps;
with Ada.Finalization;
package Ada.Strings.Unbounded is
   pragma Preelaborate;

   type Unbounded_String is private;
   pragma Preelaborable_Initialization (Unbounded_String);

   Null_Unbounded_String : constant Unbounded_String;

   function Length (Source : Unbounded_String) return Natural;

   type String_Access is access all String;
   procedure Free (X : in out String_Access);

   --  Conversion, Concatenation, and Selection functions

   function To_Unbounded_String (Source : String) return Unbounded_String;

   function To_Unbounded_String (Length : Natural) return Unbounded_String;

   function To_String (Source : Unbounded_String) return String;

   procedure Set_Unbounded_String (Target :    out Unbounded_String;
                                   Source : in     String);

   procedure Append (Source   : in out Unbounded_String;
                     New_Item : in Unbounded_String);

   procedure Append (Source   : in out Unbounded_String;
                     New_Item : in String);

   procedure Append (Source   : in out Unbounded_String;
                     New_Item : in Character);

   function "&" (Left, Right : Unbounded_String) return Unbounded_String;
   function "&" (Left : Unbounded_String; Right : String) return Unbounded_String;
   function "&" (Left : String; Right : Unbounded_String) return Unbounded_String;
   function "&" (Left : Unbounded_String; Right : Character) return Unbounded_String;
   function "&" (Left : Character; Right : Unbounded_String) return Unbounded_String;

   function Element (Source : Unbounded_String;
                     Index  : Positive) return Character;

   procedure Replace_Element (Source : in out Unbounded_String;
                              Index  : in Positive;
                              By     : in Character);

   function Slice (Source : Unbounded_String;
                   Low    : Positive;
                   High   : Natural) return String;

   function Unbounded_Slice (Source : Unbounded_String;
                             Low    : Positive;
                             High   : Natural) return Unbounded_String;

   function "="  (Left, Right : Unbounded_String) return Boolean;
   function "="  (Left : Unbounded_String; Right : String) return Boolean;
   function "="  (Left : String; Right : Unbounded_String) return Boolean;
   function "<"  (Left, Right : Unbounded_String) return Boolean;
   function "<"  (Left : Unbounded_String; Right : String) return Boolean;
   function "<"  (Left : String; Right : Unbounded_String) return Boolean;
   function "<=" (Left, Right : Unbounded_String) return Boolean;
   function ">"  (Left, Right : Unbounded_String) return Boolean;
   function ">=" (Left, Right : Unbounded_String) return Boolean;

   --  Search subprograms

   function Index (Source  : Unbounded_String;
                   Pattern : String;
                   Going   : Direction := Forward;
                   Mapping : Maps.Character_Mapping := Maps.Identity) return Natural;

   function Index (Source : Unbounded_String;
                   Set    : Maps.Character_Set;
                   Test   : Membership := Inside;
                   Going  : Direction  := Forward) return Natural;

   function Index_Non_Blank (Source : Unbounded_String;
                             Going  : Direction := Forward) return Natural;

   function Count (Source  : Unbounded_String;
                   Pattern : String;
                   Mapping : Maps.Character_Mapping := Maps.Identity) return Natural;

   function Count (Source : Unbounded_String;
                   Set    : Maps.Character_Set) return Natural;

   --  String translation and transformation subprograms

   function Translate (Source  : Unbounded_String;
                       Mapping : Maps.Character_Mapping) return Unbounded_String;

   procedure Translate (Source  : in out Unbounded_String;
                        Mapping : in Maps.Character_Mapping);

   function Replace_Slice (Source : Unbounded_String;
                           Low    : Positive;
                           High   : Natural;
                           By     : String) return Unbounded_String;

   function Insert (Source   : Unbounded_String;
                    Before   : Positive;
                    New_Item : String) return Unbounded_String;

   function Overwrite (Source   : Unbounded_String;
                       Position : Positive;
                       New_Item : String) return Unbounded_String;

   function Delete (Source  : Unbounded_String;
                    From    : Positive;
                    Through : Natural) return Unbounded_String;

   --  String selector subprograms

   function Trim (Source : Unbounded_String;
                  Side   : Trim_End) return Unbounded_String;

   procedure Trim (Source : in out Unbounded_String;
                   Side   : in Trim_End);

   function Head (Source : Unbounded_String;
                  Count  : Natural;
                  Pad    : Character := Space) return Unbounded_String;

   function Tail (Source : Unbounded_String;
                  Count  : Natural;
                  Pad    : Character := Space) return Unbounded_String;

   --  String constructor functions

   function "*" (Left  : Natural;
                 Right : Character) return Unbounded_String;

   function "*" (Left  : Natural;
                 Right : String) return Unbounded_String;

private

   type Unbounded_String is new Ada.Finalization.Controlled with record
      Reference : String_Access;
      Last      : Natural := 0;
   end record;

   Null_Unbounded_String : constant Unbounded_String :=
     (Ada.Finalization.Controlled with Reference => null, Last => 0);

end Ada.Strings.Unbounded;
