with Ada.Text_IO;
with Greetings;
with Messages;

procedure Hello is
begin
   Ada.Text_IO.Put_Line ("Hello from the vurl toolchain");
end Hello;
