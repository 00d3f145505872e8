--  Text input-output of the stand-in run time: writing lines on standard
--  output. The compiler translates each call of Put_Line itself, so the
--  procedure has no body of its own.

package Ada.Text_IO is

   procedure Put_Line (Item : String);
   --  Writes Item and a line end on standard output.

private
   pragma Import (Intrinsic, Put_Line);
end Ada.Text_IO;
