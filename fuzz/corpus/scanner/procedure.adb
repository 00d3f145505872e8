procedure Hello is
   X : Integer := 16#FF#;
   S : String := "a""b";
begin
   X := X + 1_000; -- comment
   Put_Line (S & Character'Val (X));
end Hello;
