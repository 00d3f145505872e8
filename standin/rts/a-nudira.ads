--  Random values uniformly distributed over a discrete type.

generic
   type Result_Subtype is (<>);
package Ada.Numerics.Discrete_Random is

   --  Basic facilities

   type Generator is limited private;

   function Random (Gen : Generator) return Result_Subtype;

   function Random (Gen   : Generator;
                    First : Result_Subtype;
                    Last  : Result_Subtype) return Result_Subtype;

   procedure Reset (Gen       : in Generator;
                    Initiator : in Integer);
   procedure Reset (Gen       : in Generator);

   --  Advanced facilities

   type State is private;

   procedure Save  (Gen        : in  Generator;
                    To_State   : out State);
   procedure Reset (Gen        : in  Generator;
                    From_State : in  State);

   Max_Image_Width : constant := 80;

   function Image (Of_State    : State)  return String;
   function Value (Coded_State : String) return State;

private

   type State is array (1 .. 4) of Long_Long_Integer;

   type Generator is limited record
      Current : State := (others => 0);
   end record;

end Ada.Numerics.Discrete_Random;
