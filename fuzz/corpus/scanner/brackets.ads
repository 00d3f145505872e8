package P is
   type T is tagged null record;
   C : constant := 2#1.1#E-3;
   W : Wide_String := "["03A9"]mega";
   R : Float := 3.14E+2;
end P;
